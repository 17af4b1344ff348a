// The classic sound operations of platform_ops.h over the sound library. The classic plays the
// WAV files of the effect table's base names and gives each play its volume.
#include "classic/sound/sound_ops.h"

#include <bass.h>

#include <cstdio>
#include <cstring>

#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/files/held_conversion.h"
#include "game/sound/sound_table.h"

// Indexed by effect id in load order: LoadEffect takes the next slot for each call, so the id of
// an effect is the count of effects loaded before it.
ClassicSampleSlot ClassicSampleSlots[SampleSlotCount] = {};
// Stays 0 when the module load fails; StopMusic checks for this before stopping.
DWORD MusicHandle = 0;
// The volume the next FadeMusic step sets; 0 means no fade is running and FadeMusic returns at
// once.
float MusicFadeLevel = 0.0f;

namespace {

constexpr DWORD BassVersion = 0x60001;
// Passed as the frequency and pan on every play and volume change, so volume is the only attribute
// these calls vary.
constexpr int DefaultFrequency = -1;
constexpr int DefaultPan = -101;

// "or.ogg" of the effect table is "or.wav" here.
void UseWavExtension(char* path) {
  // Only a trailing ".ogg" is changed. For "or.ogg", length 6 and path + 2 is ".ogg", so "wav"
  // overwrites offsets 3 to 5.
  const size_t length = std::strlen(path);
  if (length >= 4 && std::strcmp(path + length - 4, ".ogg") == 0) std::memcpy(path + length - 3, "wav", 3);
}

}  // namespace

bool StartSound(HWND window) {
  if (!SoundEnabled) return true;
  if (BASS_GetVersion() != BassVersion) return false;
  if (!BASS_Init(-1, 44100, 4, window)) return false;
  BASS_Set3DFactors(0.00001f, 0.015f, 0.0f);
  return BASS_Start() != FALSE;
}

void StopSound() {
  if (SoundEnabled) BASS_Free();
}

bool LoadEffect(const char* path, int voices) {
  if (!SoundEnabled) return true;
  // Each slot is claimed only once, so a load after the table is full fails without touching any
  // slot.
  if (EffectCount >= SampleSlotCount) return false;
  ClassicSampleSlot& slot = ClassicSampleSlots[EffectCount];
  // The id is taken before the load, so a failed or empty load still uses its slot and later
  // effects keep their ids.
  const int id = EffectCount++;
  slot.voices = voices;
  char file[256];
  std::snprintf(file, sizeof file, "%s", path);
  UseWavExtension(file);
  // The clock effect loops until StopEffect; every other effect takes BASS_SAMPLE_OVER_POS, so a
  // play beyond its voice count replaces a play already running.
  const DWORD flags = id == SfxClock ? BASS_SAMPLE_LOOP : BASS_SAMPLE_OVER_POS;
  // An empty path, or one cut to nothing by the 256-byte copy, leaves sample 0, and the call
  // returns false.
  slot.sample = file[0] != '\0' ? BASS_SampleLoad(FALSE, file, 0, 0, static_cast<DWORD>(voices), flags) : 0;
  slot.channel = 0;
  return slot.sample != 0;
}

void PlayEffect(int id, int volume) {
  if (!SoundEnabled || volume <= 0 || id < 0 || id >= SampleSlotCount) return;
  ClassicSampleSlot& slot = ClassicSampleSlots[id];
  if (slot.sample == 0) return;
  // Only the latest play's channel is kept, so StopEffect stops that play alone.
  slot.channel = BASS_SamplePlayEx(slot.sample, 0, DefaultFrequency, volume, DefaultPan, -1);
}

void StopEffect(int id) {
  if (id < 0 || id >= SampleSlotCount) return;
  if (ClassicSampleSlots[id].channel != 0) BASS_ChannelStop(ClassicSampleSlots[id].channel);
}

// Each play carries its own volume.
void SetEffectsVolume(int) {}

bool LoadMusic(const char* folder) {
  if (!SoundEnabled) return true;
  char path[256];
  std::snprintf(path, sizeof path, "%s%s", folder, "quarvel.xm");
  // A failed load is not reported; MusicHandle is 0 and the later music calls do nothing audible.
  LoadMusicFile(path);
  return true;
}

void LoadMusic() { LoadMusic(DataPath("music\\")); }

void LoadMusicFile(const char* path) { MusicHandle = BASS_MusicLoad(FALSE, path, 0, 0, BASS_MUSIC_LOOP); }

void StartMusicTrack() {
  if (!SoundEnabled) return;
  // The track number picks the module's order position, so every tune is one module started at a
  // different order.
  const int order = MusicTrackOrder[MusicTrack];
  StopMusic();
  // Full MusicVolume is set before the play, which undoes a fade left at 0 by the curtain.
  SetMusicVolume(MusicVolume);
  BASS_MusicPlayEx(MusicHandle, static_cast<DWORD>(order), 0, FALSE);
}

void StopMusic() {
  if (MusicHandle != 0) BASS_ChannelStop(MusicHandle);
}

void SetMusicVolume(int volume) {
  if (SoundEnabled) BASS_ChannelSetAttributes(MusicHandle, DefaultFrequency, volume, DefaultPan);
}

void FadeMusic(float step) {
  // The volume is set before the level drops, so each step plays the previous level. With level
  // 100 and step 12 the steps set 100, 88, 76 and so on. At level 5 the step sets 5, the level
  // falls to -7, and then it is held at 0 with volume 0.
  if (MusicFadeLevel <= 0.0f) return;
  SetMusicVolume(TruncateToInt(MusicFadeLevel));
  MusicFadeLevel -= step;
  if (MusicFadeLevel <= 0.0f) {
    MusicFadeLevel = 0.0f;
    SetMusicVolume(0);
  }
}

void ResetClassicSound() {
  // Slot samples and channels become 0, so PlayEffect and StopEffect skip every slot until effects
  // load again.
  std::memset(ClassicSampleSlots, 0, sizeof ClassicSampleSlots);
  MusicHandle = 0;
  MusicFadeLevel = 0.0f;
}
