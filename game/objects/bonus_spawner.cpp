// The bonus spawner table and its per-frame timing.
#include "game/objects/bonus_spawner.h"

#include "game/core/game_globals.h"

BonusSpawner BonusSpawners[SpawnerCount];
int32_t SpawnCounter = 1;

void ResetSpawners() {
  SpawnCounter = 1;
  for (BonusSpawner& spawner : BonusSpawners) spawner = BonusSpawner{};
}

void AddSpawner(ObjectType type, int x, int y) {
  if (!ObjectsEnabled) return;
  for (BonusSpawner& spawner : BonusSpawners) {
    if (spawner.active) continue;
    // The n-th spawner of a stage starts at -5000 x n ms. For example, the third one, armed while
    // SpawnCounter is 3, waits 15000 ms before its bonus appears.
    spawner = {true, type, x, y, -SpawnerDelay * static_cast<float>(SpawnCounter), SpawnerLifetime};
    ++SpawnCounter;
    return;
  }
}

void UpdateSpawners() {
  for (BonusSpawner& spawner : BonusSpawners) {
    if (!spawner.active) continue;
    if (spawner.timer < 0.0f) {
      spawner.timer += FrameTime;
      if (spawner.timer > 0.0f) spawner.timer = 0.0f;  // the bonus comes on the next frame
    } else if (spawner.timer == 0.0f) {
      CreateObject(spawner.type, spawner.x, spawner.y);
      // A timer of 1 ms marks the bonus as created, so the zero branch runs once. From there the
      // timer counts up to the lifetime.
      spawner.timer = 1.0f;
    } else {
      spawner.timer += FrameTime;
      if (spawner.timer >= spawner.lifetime) {
        spawner.active = false;
        // FindObject gives the newest object of this type in the list. When there is none, nothing
        // is removed.
        RemoveObject(FindObject(spawner.type, 1));
      }
    }
  }
}
