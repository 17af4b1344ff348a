// The sound library's output on Windows: each voice is a secondary buffer of the system's DirectSound,
// which mixes, resamples and applies the gains; one device, opened by the first Open.
#include "libraries/bass/bass_output.h"

#include <math.h>
#include <string.h>

#include <algorithm>

namespace bass {

struct Voice {
  IDirectSoundBuffer* buffer = nullptr;  // null where the system refused one: the voice stays silent
  WAVEFORMATEX format = WAVEFORMATEX();
  DWORD bytes = 0;
};

namespace output {
namespace {

const int OutputRate = 44100;

struct Device {
  std::mutex mutex;
  IDirectSound* sound = nullptr;
  IDirectSoundBuffer* primary = nullptr;  // held so that the mix keeps the format set on it
  int openCount = 0;
};

Device& TheDevice() {
  static Device device;
  return device;
}

// The primary buffer runs at the library's rate in 16-bit stereo where the system lets it; a system
// that keeps its own format still converts every voice, so a refusal is no failure.
void SetPrimaryFormat(Device& device) {
  DSBUFFERDESC desc = DSBUFFERDESC();
  desc.dwSize = sizeof desc;
  desc.dwFlags = DSBCAPS_PRIMARYBUFFER;
  if (device.sound->CreateSoundBuffer(&desc, &device.primary, nullptr) != DS_OK) return;
  WAVEFORMATEX format = WAVEFORMATEX();
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 2;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 4;
  format.nSamplesPerSec = OutputRate;
  format.nAvgBytesPerSec = OutputRate * 4;
  device.primary->SetFormat(&format);
}

// A linear gain in hundredths of a decibel, as DirectSound takes it.
LONG Millibels(float gain) {
  if (gain <= 0.0f) return DSBVOLUME_MIN;
  return std::max(LONG(DSBVOLUME_MIN), LONG(lround(2000.0 * log10(double(std::min(gain, 1.0f))))));
}

}  // namespace

bool Open() {
  Device& device = TheDevice();
  std::lock_guard<std::mutex> lock(device.mutex);
  if (device.openCount == 0) {
    if (DirectSoundCreate(nullptr, &device.sound, nullptr) != DS_OK) return false;
    // The library is given no window it may rely on: the desktop's serves, and every buffer plays
    // whatever window has the focus.
    if (device.sound->SetCooperativeLevel(GetDesktopWindow(), DSSCL_PRIORITY) != DS_OK) {
      device.sound->Release();
      device.sound = nullptr;
      return false;
    }
    SetPrimaryFormat(device);
  }
  ++device.openCount;
  return true;
}

void Close() {
  Device& device = TheDevice();
  std::lock_guard<std::mutex> lock(device.mutex);
  if (device.openCount == 0 || --device.openCount > 0) return;
  if (device.primary) device.primary->Release();
  device.sound->Release();
  device.primary = nullptr;
  device.sound = nullptr;
}

int Rate() { return OutputRate; }

bool IsPlayable(const WAVEFORMATEX& format) {
  return format.wFormatTag == WAVE_FORMAT_PCM && (format.nChannels == 1 || format.nChannels == 2) &&
         (format.wBitsPerSample == 8 || format.wBitsPerSample == 16) &&
         format.nSamplesPerSec >= DSBFREQUENCY_MIN && format.nSamplesPerSec <= DSBFREQUENCY_MAX &&
         format.nBlockAlign == format.nChannels * format.wBitsPerSample / 8 &&
         format.nAvgBytesPerSec == format.nSamplesPerSec * format.nBlockAlign;
}

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

Voice* NewVoice(std::shared_ptr<std::vector<uint8_t>> bytes, const WAVEFORMATEX& format) {
  Voice* voice = new Voice();
  voice->format = format;
  voice->bytes = DWORD(bytes->size());
  IDirectSound* sound = TheDevice().sound;
  if (!sound || voice->bytes < DSBSIZE_MIN) return voice;
  DSBUFFERDESC desc = DSBUFFERDESC();
  desc.dwSize = sizeof desc;
  desc.dwFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY | DSBCAPS_GLOBALFOCUS |
                 DSBCAPS_GETCURRENTPOSITION2;
  desc.dwBufferBytes = voice->bytes;
  desc.lpwfxFormat = &voice->format;
  if (sound->CreateSoundBuffer(&desc, &voice->buffer, nullptr) != DS_OK) {
    voice->buffer = nullptr;
    return voice;
  }
  Write(*voice, 0, bytes->data(), bytes->size());
  return voice;
}

void DeleteVoice(Voice* voice) {
  if (!voice) return;
  if (voice->buffer) voice->buffer->Release();
  delete voice;
}

void Play(Voice& voice, double frame, DWORD frequency, bool looping) {
  if (!voice.buffer) return;
  voice.buffer->SetCurrentPosition(DWORD(frame) * voice.format.nBlockAlign);
  SetFrequency(voice, frequency);
  voice.buffer->Play(0, 0, looping ? DSBPLAY_LOOPING : 0);
}

void Stop(Voice& voice) {
  if (voice.buffer) voice.buffer->Stop();
}

bool IsPlaying(const Voice& voice) {
  DWORD status = 0;
  return voice.buffer && voice.buffer->GetStatus(&status) == DS_OK && (status & DSBSTATUS_PLAYING);
}

double Position(const Voice& voice) {
  DWORD play = 0, write = 0;
  if (!voice.buffer || voice.buffer->GetCurrentPosition(&play, &write) != DS_OK) return 0;
  return double(play / voice.format.nBlockAlign);
}

DWORD Length(const Voice& voice) { return voice.bytes / voice.format.nBlockAlign; }

void SetFrequency(Voice& voice, DWORD frequency) {
  if (!voice.buffer) return;
  voice.buffer->SetFrequency(frequency ? std::clamp(frequency, DWORD(DSBFREQUENCY_MIN), DWORD(DSBFREQUENCY_MAX))
                                       : DWORD(DSBFREQUENCY_ORIGINAL));
}

// The louder side sets the volume; the pan attenuates the other side by their difference.
void SetGains(Voice& voice, float left, float right) {
  if (!voice.buffer) return;
  LONG l = Millibels(left), r = Millibels(right);
  voice.buffer->SetVolume(std::max(l, r));
  voice.buffer->SetPan(std::clamp(r - l, LONG(DSBPAN_LEFT), LONG(DSBPAN_RIGHT)));
}

void Write(Voice& voice, size_t offset, const void* bytes, size_t size) {
  void *first = nullptr, *second = nullptr;
  DWORD firstSize = 0, secondSize = 0;
  if (!voice.buffer ||
      voice.buffer->Lock(DWORD(offset), DWORD(size), &first, &firstSize, &second, &secondSize, 0) != DS_OK)
    return;
  memcpy(first, bytes, firstSize);
  if (second) memcpy(second, static_cast<const uint8_t*>(bytes) + firstSize, secondSize);
  voice.buffer->Unlock(first, firstSize, second, secondSize);
}

}  // namespace output
}  // namespace bass
