// The bomb: dropped on the player's cell, it burns through its fuse frames, then explodes and opens
// a hole in the cell below unless that cell is bomb-proof or outside the grid.
#include "game/bombs/bombs.h"

#include "game/bombs/holes.h"
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/objects/object_list.h"
#include "game/sound/sound_table.h"
#include "game/stage/stage_grid.h"

bool BombActive = false;

namespace {
constexpr int ExplosionHalfSize = 8;  // the 32-pixel explosion is centred on a 16-pixel cell

// The cell below the bomb, or -1 on the bottom row, which has none (the bomb then explodes as over a
// bomb-proof floor).
int CellBelow(int column, int row) {
  const int below = row + 1;
  if (column < 0 || column >= GridColumns || below < 0 || below >= GridRows) return -1;
  return column + below * GridColumns;
}

void ExplodeBomb(GameObject* bomb) {
  const int column = static_cast<int>(bomb->x) / CellSize;
  int row = static_cast<int>(bomb->y) / CellSize;
  const int cell = CellBelow(column, row);
  if (cell >= 0) HoleSavedCode = LevelGrid[cell];  // kept over a bomb-proof floor too
  if (cell >= 0 && !IsBombProofCode(CellCode(cell))) {
    OpenHole(cell);
    ++row;
    // Show the hole at once: the background's square over the cell (an edition with a pre-drawn
    // stage picture patches it here).
    const int x = column * CellSize, y = row * CellSize;
    DrawPicture(EpisodeBackgroundSurface, BackgroundSurface, x, y, x, y, CellSize, CellSize, false);
  }
  RemoveObject(bomb);
  BombActive = false;
  CreateObject(ObjExplosion, column * CellSize - ExplosionHalfSize, row * CellSize - ExplosionHalfSize);
  PlayEffect(SfxExplosion, EffectsVolume);
  StopEffect(SfxFuse);
}
}  // namespace

bool IsBombProofCode(int code) { return code == 36 || code == 72 || code == 108; }

void DropBomb(uint32_t flags) {
  if (BombActive || !(flags & InputBomb)) return;
  const GameObject* player = FindObject(ObjPlayer, 1);
  if (!player) return;
  PlayEffect(SfxFuse, EffectsVolume);
  CreateObject(ObjBomb, static_cast<int>(player->x) / CellSize * CellSize,
               static_cast<int>(player->y) / CellSize * CellSize);
  BombActive = true;
}

void UpdateBombs() {
  ObjectWalk walk;
  while (GameObject* object = walk.Next()) {
    if (object->type == ObjExplosion && object->frame >= ExplosionLastFrame) {
      RemoveObject(object);
    } else if (object->type == ObjBomb && object->frame >= BombLastFrame) {
      ExplodeBomb(object);
    }
  }
}
