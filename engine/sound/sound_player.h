// KSoundPlayer: one sound effect decoded whole into 1 to 9 DirectSound voices played in turn, or one
// tracker module streamed by DUMB into a 128 KB looping buffer from a thread of its own.
#pragma once

#include <windows.h>
#include <dsound.h>

#include <atomic>
#include <cstdint>
#include <mutex>

// winbase.h makes FreeModule a macro for FreeLibrary; the player keeps its own member of that name.
#undef FreeModule

struct DUH;
struct DUH_SIGRENDERER;

// Process-wide sound state, set up by the first live player.
extern float SoundOutputRate;  // 44100, or 22050 on an emulated driver
extern int VolumeTable[101];   // percent -> hundredths of a decibel
extern int PanTable[201];      // pan + 100 -> hundredths of a decibel
void BuildVolumeTables();

class KSoundPlayer {
 public:
  static constexpr int MaxVoices = 9;
  static constexpr DWORD StreamBufferBytes = 0x20000;
  static constexpr DWORD StreamHalfBytes = 0x10000;

  KSoundPlayer();
  ~KSoundPlayer();
  KSoundPlayer(const KSoundPlayer&) = delete;
  KSoundPlayer& operator=(const KSoundPlayer&) = delete;

  // Samples: WAV, or Ogg Vorbis when the path contains ".ogg". False leaves the player empty.
  bool LoadSample(const char* path, int volume, bool loop, short voices);
  void PlaySample();
  void StopSample();
  void SetVolume(int volume);  // percent, clamped to 0..100, on every voice
  void SetPan(int pan);        // -100 left .. 100 right; outside becomes 100

  // Module music (IT, XM, S3M or MOD).
  bool LoadModule(const char* path);
  void PlayStream(bool loop);
  void StopModule();
  void RestartModule(int order);

  // What callers may observe.
  int GetVolume() const { return volume; }
  short GetVoiceCount() const { return voiceCount; }
  int GetCurrentVoice() const { return currentVoice; }
  IDirectSoundBuffer* GetVoice(int index) const { return index >= 0 && index < MaxVoices ? voices[index] : nullptr; }
  bool StreamEnded() const { return ended != 0; }
  bool HasStreamThread() const { return thread != nullptr; }

 private:
  static void InitDirectSound();
  IDirectSoundBuffer* CreateBuffer(int index, DWORD bytes, bool notify);
  void ClearBuffer(int index);
  bool FillVoices(DWORD bytes);
  void RestoreBuffers();
  void ApplyVolume();
  void SetVoiceVolumes();
  void ReleaseVoices();
  void FreeData();
  void FreeModule();
  bool ReadWholeFile(const char* path, DWORD* size);
  bool LoadOggSample(const char* path);

  bool StartStreamThread();
  static DWORD WINAPI StreamThreadProc(LPVOID player);
  void StreamLoop();
  void FillStreamHalf(int half);
  void FinishEndedStream();
  static int EndOfModuleCallback(void* player);
  void SetLoopCallback(bool install);
  void StopStreamThread();

  short voiceCount = 1;
  int volume = 80;
  std::mutex volumeLock;  // the streaming thread applies the volume the main thread sets
  int loop = 0;
  int currentVoice = 0;
  DUH* module = nullptr;
  DUH_SIGRENDERER* renderer = nullptr;
  std::mutex rendererLock;  // a refill renders and a restart swaps the renderer under it
  bool streamLooping = false;
  WAVEFORMATEX* format = nullptr;
  BYTE* pcm = nullptr;
  DWORD pcmSize = 0;
  WAVEFORMATEX sampleFormat = WAVEFORMATEX();
  WAVEFORMATEX streamFormat = WAVEFORMATEX();
  IDirectSoundBuffer* voices[MaxVoices] = {};
  IDirectSoundNotify* notify = nullptr;
  HANDLE events[2] = {};
  HANDLE thread = nullptr;
  DWORD threadId = 0;
  std::atomic<uint8_t> stop{0};
  std::atomic<uint8_t> started{0};
  std::atomic<uint8_t> ended{0};
  BYTE* fileData = nullptr;
};
