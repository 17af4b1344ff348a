// The game's sound effect table (ids, file names, voice counts) and its music tracks, shared by both
// editions; effects and tunes are played through the platform's sound operations.
#pragma once

#include "game/core/platform_ops.h"  // SetEffectsVolume, which the edition supplies

enum SoundEffectId : int {
  SfxGold = 0,
  SfxExplosion = 1,
  SfxLost = 2,
  SfxVictory = 3,
  SfxPlayerBounce = 4,
  SfxTeleport = 5,
  SfxFuse = 6,
  SfxEnemyBounce = 7,
  SfxBonusPoints = 8,
  SfxExtraLife = 9,
  SfxRollover = 10,
  SfxClick = 11,
  SfxOpenDoor = 12,
  SfxClock = 13,
};

constexpr int SoundEffectCount = 14;
constexpr int SampleSlotCount = 128;  // effect ids an edition can hold
constexpr int MusicTrackCount = 4;

struct SoundEffectFile {
  const char* fileName;  // under the "sfx\" folder
  int voices;            // most simultaneous plays
};

// Row id is the effect id: the load order gives the ids.
extern const SoundEffectFile SoundEffectTable[SoundEffectCount];

// Cleared when the edition's sound start-up fails; loading and freeing effects then do nothing.
extern bool SoundEnabled;
// Slots in use; an edition's LoadEffect fills slot EffectCount and counts it.
extern int EffectCount;

// The tune the next StartMusicTrack plays (0 is the title tune), and where each tune starts in the
// module's pattern order.
extern int MusicTrack;
extern const int MusicTrackOrder[MusicTrackCount];
// The music module, relative to the program's folder.
extern const char* const MusicModuleName;

// The main edition's sound availability test.
bool AlwaysTrue();

// Loads the fourteen effects from folder (its full path with the trailing separator). A failed effect
// still takes its id, so the others never shift. Always true.
bool LoadAllEffects(const char* folder);

// One effect: voices clamped to 1..16, path = folder + file name (at most 255 characters).
bool LoadEffectFile(const char* folder, const char* fileName, int voices);

// The next stage's tune; each edition links its cycle (the main edition's 0 -> 1 -> 2 -> 3 -> 1 never
// comes back to the title tune).
void NextMusicTrack();
void ResetMusicTrack();

// Back to the load-time values.
void ResetSoundTable();
