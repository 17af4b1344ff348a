// The software mixer on one SDL audio device: linear-interpolated resampling per voice, float accumulation,
// saturation to 16 bits, and the notification offsets each voice's cursor reached during the period.
#include "platform/directx/dsound/sound_mixer.h"

#include <SDL.h>
#include <windows.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int PeriodFrames = 1024;  // about 23 ms: well inside a stream half of 370 ms

float Attenuation(LONG hundredthsOfDecibel) {
  if (hundredthsOfDecibel <= DSBVOLUME_MIN) return 0.0f;
  return float(std::pow(10.0, double(hundredthsOfDecibel) / 2000.0));
}

// One channel of one frame as a float in 16-bit units.
float SampleAt(const MixVoice& voice, DWORD frame, int channel) {
  const uint8_t* p = voice.data->data() + size_t(frame) * voice.format.nBlockAlign;
  if (voice.format.wBitsPerSample == 8) return float((int(p[channel]) - 128) * 256);
  return float(int16_t(uint16_t(p[channel * 2] | (p[channel * 2 + 1] << 8))));
}

// Offsets in (from, to], or (from, end) and [0, to] when the cursor wrapped; stopAtEnd adds the stop marks.
void CollectCrossed(const MixVoice& voice, DWORD from, DWORD to, bool wrapped, bool stopAtEnd,
                    std::vector<HANDLE>* signalled) {
  for (const DSBPOSITIONNOTIFY& n : voice.notifications) {
    bool hit;
    if (n.dwOffset == DSBPN_OFFSETSTOP) hit = stopAtEnd;
    else if (stopAtEnd) hit = n.dwOffset > from;
    else if (wrapped) hit = n.dwOffset > from || n.dwOffset <= to;
    else hit = n.dwOffset > from && n.dwOffset <= to;
    if (hit && n.hEventNotify) signalled->push_back(n.hEventNotify);
  }
}

}  // namespace

bool IsMixableFormat(const WAVEFORMATEX& f) {
  if (f.wFormatTag != WAVE_FORMAT_PCM) return false;
  if (f.nChannels != 1 && f.nChannels != 2) return false;
  if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) return false;
  if (f.nSamplesPerSec < DSBFREQUENCY_MIN || f.nSamplesPerSec > DSBFREQUENCY_MAX) return false;
  if (f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8) return false;
  return f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

void SetVoiceGains(MixVoice& voice, LONG volume, LONG pan) {
  float gain = Attenuation(volume);
  voice.leftGain = gain * (pan > 0 ? Attenuation(-pan) : 1.0f);
  voice.rightGain = gain * (pan < 0 ? Attenuation(pan) : 1.0f);
}

// Never destroyed: players held in static objects may still release buffers while the process exits.
SoundMixer& SoundMixer::Instance() {
  static SoundMixer* mixer = new SoundMixer();
  return *mixer;
}

bool SoundMixer::OpenDevice() {
  std::lock_guard<std::mutex> lock(deviceMutex);
  if (openCount > 0) {
    ++openCount;
    return true;
  }
  // A failed open leaves the audio subsystem up: shutting it down waits on SDL's device-watch thread
  // (about 100 ms), and every sound player made while no device exists tries again.
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want = SDL_AudioSpec(), have = SDL_AudioSpec();
  want.freq = DeviceRate();
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = PeriodFrames;
  want.callback = &SoundMixer::Callback;
  want.userdata = this;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the device differs
  if (device == 0) return false;
  openCount = 1;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void SoundMixer::CloseDevice() {
  std::lock_guard<std::mutex> lock(deviceMutex);
  if (openCount <= 0 || --openCount > 0) return;
  SDL_CloseAudioDevice(device);  // waits for a running callback
  device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundMixer::Add(MixVoice* voice) { voices.push_back(voice); }

void SoundMixer::Remove(MixVoice* voice) { voices.erase(std::remove(voices.begin(), voices.end(), voice), voices.end()); }

void SoundMixer::Callback(void* mixer, uint8_t* stream, int bytes) {
  SoundMixer* self = static_cast<SoundMixer*>(mixer);
  std::vector<HANDLE>& events = self->pendingEvents;  // only this callback uses it
  events.clear();
  self->Mix(reinterpret_cast<int16_t*>(stream), bytes / 4, &events);
  // Outside the mixer's lock: a woken thread may go straight back to a buffer call.
  for (HANDLE event : events) SetEvent(event);
}

void SoundMixer::Mix(int16_t* out, int frames, std::vector<HANDLE>* signalled) {
  std::lock_guard<std::mutex> lock(mutex);
  accumulator.assign(size_t(frames) * 2, 0.0f);
  for (MixVoice* voice : voices) {
    if (voice->playing && !voice->lost) MixVoiceInto(*voice, frames, signalled);
  }
  for (size_t i = 0; i < accumulator.size(); ++i) {
    float v = std::clamp(accumulator[i], -32768.0f, 32767.0f);
    out[i] = int16_t(std::lrint(v));
  }
}

void SoundMixer::MixVoiceInto(MixVoice& voice, int frames, std::vector<HANDLE>* signalled) {
  DWORD count = voice.FrameCount();
  if (count == 0) {
    voice.playing = false;
    return;
  }
  DWORD rate = voice.frequency ? voice.frequency : voice.format.nSamplesPerSec;
  double step = double(rate) / double(DeviceRate());
  DWORD fromByte = voice.PlayByte();
  bool wrapped = false, ended = false;
  bool stereo = voice.format.nChannels == 2;
  double pos = voice.frame;
  float* acc = accumulator.data();
  for (int f = 0; f < frames; ++f) {
    DWORD i = DWORD(pos);
    DWORD next = i + 1 < count ? i + 1 : (voice.looping ? 0 : i);
    float t = float(pos - double(i));
    float l0 = SampleAt(voice, i, 0), l1 = SampleAt(voice, next, 0);
    float left = l0 + (l1 - l0) * t, right = left;
    if (stereo) {
      float r0 = SampleAt(voice, i, 1), r1 = SampleAt(voice, next, 1);
      right = r0 + (r1 - r0) * t;
    }
    acc[f * 2] += left * voice.leftGain;
    acc[f * 2 + 1] += right * voice.rightGain;
    pos += step;
    if (pos >= double(count)) {
      if (!voice.looping) {
        ended = true;
        break;
      }
      pos = std::fmod(pos, double(count));
      wrapped = true;
    }
  }
  if (ended) {
    voice.playing = false;
    voice.frame = 0;  // a finished one-shot buffer rewinds, as DirectSound's do
    CollectCrossed(voice, fromByte, 0, false, true, signalled);
    return;
  }
  voice.frame = pos;
  CollectCrossed(voice, fromByte, voice.PlayByte(), wrapped, false, signalled);
}

}  // namespace platform
