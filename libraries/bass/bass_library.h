// The sound library's state: handles of samples, channels and modules, and what each call of the
// library shares with the others. Calls come from the game thread; modules render on a thread of their own.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include <bass.h>

#include "libraries/bass/bass_output.h"

namespace bass {

enum class HandleKind : DWORD { None = 0, Sample = 1, Channel = 2, Music = 3 };
inline DWORD MakeHandle(HandleKind kind, DWORD serial) { return DWORD(kind) << 28 | (serial & 0x0FFFFFFFu); }
inline HandleKind KindOf(DWORD handle) { return HandleKind(handle >> 28); }

struct Sample {
  WAVEFORMATEX format = WAVEFORMATEX();
  DWORD flags = 0;
  std::vector<Voice*> voices;       // one per simultaneous play, deleted by BASS_Free
  std::vector<DWORD> voiceChannel;  // the play each voice holds now
};

struct Channel {
  DWORD sample = 0;
  size_t voice = 0;
  int volume = 100;
  int pan = 0;
};

struct Library {
  bool initialized = false;
  DWORD nextSerial = 1;
  std::map<DWORD, Sample> samples;
  std::map<DWORD, Channel> channels;
};

Library& Lib();
DWORD NextHandle(HandleKind kind);
// Gains for volume 0..100 (linear) and pan -100..100 (the other side attenuated); call with the output locked.
void SetGains(Voice& voice, int volume, int pan);
// The bytes a load call names: length bytes at offset in memory, or the file's from offset (length 0: to
// its end); false for an empty request, a missing or oversized file, or an offset past its end.
bool ReadSource(BOOL memory, const void* file, DWORD offset, DWORD length, std::vector<uint8_t>* bytes);

// Module music, in bass_music.cpp.
bool StopMusic(DWORD music);
bool SetMusicAttributes(DWORD music, int volume, int pan);
void FreeAllMusic();

}  // namespace bass
