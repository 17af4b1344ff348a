// The software mixer behind DirectSound: one SDL audio device whose callback mixes every playing buffer
// (resampled, with volume and pan gains, 16-bit saturation) and signals position notifications.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <dsound.h>

namespace platform {

// What the mixer reads of one DirectSound buffer. Every field is guarded by SoundMixer::Mutex().
struct MixVoice {
  // The voices of one sample share their bytes, which nothing writes then; a buffer's own are written
  // through its locks.
  std::shared_ptr<std::vector<uint8_t>> data = std::make_shared<std::vector<uint8_t>>();
  WAVEFORMATEX format = WAVEFORMATEX();
  bool playing = false;
  bool looping = false;
  bool lost = false;
  double frame = 0;  // play cursor in frames
  DWORD frequency = 0;  // 0: the format's own rate
  float leftGain = 1, rightGain = 1;
  std::vector<DSBPOSITIONNOTIFY> notifications;

  DWORD FrameCount() const { return format.nBlockAlign ? DWORD(data->size() / format.nBlockAlign) : 0; }
  DWORD PlayByte() const { return DWORD(frame) * format.nBlockAlign; }
};

// The formats a buffer may have: PCM, 1 or 2 channels, 8 or 16 bits, a rate DirectSound accepts,
// block align and byte rate that agree with them.
bool IsMixableFormat(const WAVEFORMATEX& format);

// Gains from hundredths of a decibel: 10^(mB / 2000); -10000 is silence. Pan attenuates the other side.
void SetVoiceGains(MixVoice& voice, LONG volume, LONG pan);

class SoundMixer {
 public:
  static SoundMixer& Instance();

  // Counted: the first open starts the SDL device, the last close shuts it (and flushes what it wrote).
  bool OpenDevice();
  void CloseDevice();
  // SDL converts to the device's own rate, so the mix always runs at this one.
  static constexpr int DeviceRate() { return 44100; }

  std::mutex& Mutex() { return mutex; }
  // Registered voices are mixed while playing; call with the mutex held.
  void Add(MixVoice* voice);
  void Remove(MixVoice* voice);
  // Every registered voice, for the test hook that marks buffers lost; call with the mutex held.
  const std::vector<MixVoice*>& Voices() const { return voices; }

  // Mixes frames of stereo 16-bit output and collects the events to signal; runs in the SDL callback.
  void Mix(int16_t* out, int frames, std::vector<HANDLE>* signalled);

 private:
  SoundMixer() = default;
  static void Callback(void* mixer, uint8_t* stream, int bytes);
  void MixVoiceInto(MixVoice& voice, int frames, std::vector<HANDLE>* signalled);
  // The one voice playing, already in the device's shape, copied straight to the output.
  void CopyVoiceInto(MixVoice& voice, int16_t* out, int frames, std::vector<HANDLE>* signalled);
  // Moves the voice's cursor to `frame` (or stops and rewinds it) and collects the notifications passed.
  static void FinishPeriod(MixVoice& voice, DWORD fromByte, double frame, bool wrapped, bool ended,
                           std::vector<HANDLE>* signalled);

  std::mutex mutex;
  std::mutex deviceMutex;  // opening and closing; never held by the callback
  std::vector<MixVoice*> voices;
  std::vector<float> accumulator;
  std::vector<HANDLE> pendingEvents;
  uint32_t device = 0;
  int openCount = 0;
};

}  // namespace platform
