// Timed bonuses: the stage scan arms one spawner per bonus cell; the n-th shows its bonus after about
// 5 x n seconds of play, for about 10 seconds.
#pragma once

#include <cstdint>

#include "game/objects/object_list.h"

struct BonusSpawner {
  bool active;
  ObjectType type;  // ObjBonus100 .. ObjExtraLife
  int32_t x, y;
  float timer;  // ms: counts up from -5000 x n to 0, creates the bonus, then runs to the lifetime
  float lifetime;
};

constexpr int SpawnerCount = 32;
constexpr float SpawnerDelay = 5000.0f;
constexpr float SpawnerLifetime = 10000.0f;

extern BonusSpawner BonusSpawners[SpawnerCount];
extern int32_t SpawnCounter;  // the number the next spawner of the stage gets, from 1

// Clears every spawner and starts numbering at 1 (each stage start).
void ResetSpawners();

// Arms the first free spawner while object creation is on; with all 32 in use it is dropped.
void AddSpawner(ObjectType type, int x, int y);

// Each frame of play: counts down, creates each bonus once and removes it when its time is up.
void UpdateSpawners();
