// The software mixer on one SDL audio device: linear-interpolated resampling per voice, float accumulation,
// saturation to 16 bits, and the notification offsets each voice's cursor reached during the period.
#include "platform/directx/dsound/sound_mixer.h"

#include <SDL.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr int PeriodFrames = 1024;  // about 23 ms: well inside a stream half of 370 ms

float Attenuation(LONG hundredthsOfDecibel) {
  if (hundredthsOfDecibel <= DSBVOLUME_MIN) return 0.0f;
  return float(std::pow(10.0, double(hundredthsOfDecibel) / 2000.0));
}

// One channel of one frame as a float in 16-bit units, for a voice of that many bits and channels.
template <int Bits, int Channels>
float SampleAt(const uint8_t* data, DWORD frame, int channel) {
  const uint8_t* p = data + size_t(frame) * (Channels * Bits / 8) + channel * (Bits / 8);
  if (Bits == 8) return float((int(p[0]) - 128) * 256);
  return float(int16_t(uint16_t(p[0] | (p[1] << 8))));
}

// Where a voice's cursor stands after a period.
struct PeriodEnd {
  double frame;
  bool wrapped;
  bool ended;
};

// Adds a period of the voice, resampled by linear interpolation and scaled by its gains, to acc.
template <int Bits, int Channels>
PeriodEnd MixFrames(const MixVoice& voice, DWORD count, double step, float* acc, int frames) {
  const uint8_t* data = voice.data->data();
  const float leftGain = voice.leftGain, rightGain = voice.rightGain;
  PeriodEnd end = {voice.frame, false, false};
  double pos = voice.frame;
  if (step == 1.0 && pos == double(DWORD(pos))) {
    // At the device's rate from a whole frame nothing falls between two frames: runs up to the buffer's
    // end, without interpolation.
    DWORD i = DWORD(pos);
    int f = 0;
    while (f < frames) {
      const int run = int(std::min<DWORD>(DWORD(frames - f), count - i));
      for (int k = 0; k < run; ++k) {
        const float left = SampleAt<Bits, Channels>(data, i + DWORD(k), 0);
        const float right = Channels == 2 ? SampleAt<Bits, Channels>(data, i + DWORD(k), 1) : left;
        acc[(f + k) * 2] += left * leftGain;
        acc[(f + k) * 2 + 1] += right * rightGain;
      }
      f += run;
      i += DWORD(run);
      if (i < count) break;
      if (!voice.looping) {
        end.ended = true;
        break;
      }
      i = 0;
      end.wrapped = true;
    }
    end.frame = double(i);
    return end;
  }
  for (int f = 0; f < frames; ++f) {
    DWORD i = DWORD(pos);
    DWORD next = i + 1 < count ? i + 1 : (voice.looping ? 0 : i);
    float t = float(pos - double(i));
    float l0 = SampleAt<Bits, Channels>(data, i, 0), l1 = SampleAt<Bits, Channels>(data, next, 0);
    float left = l0 + (l1 - l0) * t, right = left;
    if (Channels == 2) {
      float r0 = SampleAt<Bits, Channels>(data, i, 1), r1 = SampleAt<Bits, Channels>(data, next, 1);
      right = r0 + (r1 - r0) * t;
    }
    acc[f * 2] += left * leftGain;
    acc[f * 2 + 1] += right * rightGain;
    pos += step;
    if (pos >= double(count)) {
      if (!voice.looping) {
        end.ended = true;
        break;
      }
      pos = std::fmod(pos, double(count));
      end.wrapped = true;
    }
  }
  end.frame = pos;
  return end;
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

// Rounds to the nearest 16-bit value, ties to even as lrint does in the default rounding mode: adding
// and taking away 1.5 * 2^23 leaves a float of this range rounded to a whole number, and the loop vectorises.
int16_t ToSample(float v) {
  constexpr float Rounder = 12582912.0f;
  const float clamped = std::clamp(v, -32768.0f, 32767.0f);
  return int16_t((clamped + Rounder) - Rounder);
}

// 16-bit stereo at the device's rate from a whole frame, unscaled: what the device itself plays.
bool IsDeviceShaped(const MixVoice& voice) {
  const DWORD rate = voice.frequency ? voice.frequency : voice.format.nSamplesPerSec;
  return voice.format.nChannels == 2 && voice.format.wBitsPerSample == 16 && rate == DWORD(SoundMixer::DeviceRate()) &&
         voice.leftGain == 1.0f && voice.rightGain == 1.0f && voice.frame < double(voice.FrameCount()) &&
         voice.frame == double(DWORD(voice.frame));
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
  MixVoice* only = nullptr;
  int playing = 0;
  for (MixVoice* voice : voices)
    if (voice->playing && !voice->lost) {
      only = voice;
      ++playing;
    }
  // One voice at the device's format, rate and full level: its bytes are the output.
  if (playing == 1 && IsDeviceShaped(*only)) {
    CopyVoiceInto(*only, out, frames, signalled);
    return;
  }
  accumulator.assign(size_t(frames) * 2, 0.0f);
  for (MixVoice* voice : voices) {
    if (voice->playing && !voice->lost) MixVoiceInto(*voice, frames, signalled);
  }
  for (size_t i = 0; i < accumulator.size(); ++i) out[i] = ToSample(accumulator[i]);
}

void SoundMixer::CopyVoiceInto(MixVoice& voice, int16_t* out, int frames, std::vector<HANDLE>* signalled) {
  const DWORD count = voice.FrameCount();
  const DWORD fromByte = voice.PlayByte();
  DWORD at = DWORD(voice.frame);
  bool wrapped = false, ended = false;
  int done = 0;
  while (done < frames) {
    const DWORD run = std::min<DWORD>(DWORD(frames - done), count - at);
    std::memcpy(out + size_t(done) * 2, voice.data->data() + size_t(at) * 4, size_t(run) * 4);
    done += int(run);
    at += run;
    if (at < count) continue;
    if (!voice.looping) {
      ended = true;
      break;
    }
    at = 0;
    wrapped = true;
  }
  if (done < frames) std::memset(out + size_t(done) * 2, 0, size_t(frames - done) * 4);
  FinishPeriod(voice, fromByte, double(at), wrapped, ended, signalled);
}

void SoundMixer::MixVoiceInto(MixVoice& voice, int frames, std::vector<HANDLE>* signalled) {
  const DWORD count = voice.FrameCount();
  if (count == 0) {
    voice.playing = false;
    return;
  }
  const DWORD rate = voice.frequency ? voice.frequency : voice.format.nSamplesPerSec;
  const double step = double(rate) / double(DeviceRate());
  const DWORD fromByte = voice.PlayByte();
  const bool stereo = voice.format.nChannels == 2;
  float* acc = accumulator.data();
  PeriodEnd end;
  if (voice.format.wBitsPerSample == 8)
    end = stereo ? MixFrames<8, 2>(voice, count, step, acc, frames) : MixFrames<8, 1>(voice, count, step, acc, frames);
  else
    end = stereo ? MixFrames<16, 2>(voice, count, step, acc, frames) : MixFrames<16, 1>(voice, count, step, acc, frames);
  FinishPeriod(voice, fromByte, end.frame, end.wrapped, end.ended, signalled);
}

void SoundMixer::FinishPeriod(MixVoice& voice, DWORD fromByte, double frame, bool wrapped, bool ended,
                              std::vector<HANDLE>* signalled) {
  if (ended) {
    voice.playing = false;
    voice.frame = 0;  // a finished one-shot buffer rewinds, as DirectSound's do
    CollectCrossed(voice, fromByte, 0, false, true, signalled);
    return;
  }
  voice.frame = frame;
  CollectCrossed(voice, fromByte, voice.PlayByte(), wrapped, false, signalled);
}

}  // namespace platform
