// The effect table and the music-track sequence; effects load through the platform's LoadEffect.
#include "game/sound/sound_table.h"

#include <cstdio>

#include "game/core/platform_ops.h"

const SoundEffectFile SoundEffectTable[SoundEffectCount] = {
    {"or.ogg", 4},          {"explosion.ogg", 1},     {"lost.ogg", 1},
    {"victory.ogg", 1},     {"rebon_hero.ogg", 1},    {"teleport.ogg", 1},
    {"meche.ogg", 1},       {"rebon_monstre.ogg", 6}, {"bonus_point.ogg", 2},
    {"bonus_vie.ogg", 2},   {"rollover.ogg", 2},      {"click.ogg", 2},
    {"opendoor.ogg", 1},    {"clock.ogg", 1},
};

const int MusicTrackOrder[MusicTrackCount] = {0, 31, 52, 80};
const char* const MusicModuleName = "music\\quarvel.xm";

bool SoundEnabled = true;
int EffectCount = 0;
int MusicTrack = 0;

// Nothing can fail before the first effect loads: the engine starts DirectSound with its first player.
bool AlwaysTrue() { return true; }

bool LoadAllEffects(const char* folder) {
  if (!SoundEnabled) return true;
  EffectCount = 0;
  for (const SoundEffectFile& effect : SoundEffectTable) {
    LoadEffectFile(folder, effect.fileName, effect.voices);
  }
  return true;
}

bool LoadEffectFile(const char* folder, const char* fileName, int voices) {
  if (voices < 1) voices = 1;
  if (voices > 16) voices = 16;
  char path[256];
  int length = std::snprintf(path, sizeof path, "%s%s", folder, fileName);
  // A cut path would name some other file: load nothing, but still take the id.
  if (length < 0 || length >= static_cast<int>(sizeof path)) path[0] = '\0';
  return LoadEffect(path, voices);
}

void ResetMusicTrack() { MusicTrack = 0; }

void ResetSoundTable() {
  SoundEnabled = true;
  EffectCount = 0;
  MusicTrack = 0;
}
