// The hole's life: open for its time with the cell empty (solid under an object resting in it), then
// the tile comes back and whatever stands in the cell is pushed up.
#include "game/bombs/holes.h"

#include <cstdlib>

#include "game/core/game_globals.h"
#include "game/objects/object_list.h"
#include "game/sound/sound_table.h"
#include "game/stage/stage_grid.h"

bool HoleOpen = false;
float HoleTimer = 0.0f;
int32_t HoleCell = 0;
uint8_t HoleSavedCode = 0;

namespace {
constexpr int PlayerSlackX = 10;  // the player counts as in the cell this far to the side
constexpr int PlayerSlackY = 6;   // and this far above or below
constexpr float PushOutLift = 8.0f;
constexpr float PushOutSpeed = -5.0f / 3.0f;

int CornerX() { return HoleCell % GridColumns * CellSize; }
int CornerY() { return HoleCell / GridColumns * CellSize; }

bool RestsInHole(const GameObject* object) {
  return static_cast<int>(object->x) == CornerX() && static_cast<int>(object->y) == CornerY();
}

bool IsInHole(const GameObject* object) {
  if (object->type != ObjPlayer) return RestsInHole(object);
  return std::abs(static_cast<int>(object->x) - CornerX()) <= PlayerSlackX &&
         std::abs(static_cast<int>(object->y) - CornerY()) <= PlayerSlackY;
}
}  // namespace

void OpenHole(int cell) {
  HoleCell = cell;
  HoleSavedCode = LevelGrid[cell];
  LevelGrid[cell] = EmptyCellByte;
  HoleOpen = true;
  HoleTimer = HoleLifetime;
}

void RunOpenHole() {
  HoleTimer -= FrameTime;
  if (HoleTimer < 0.0f) HoleTimer = 0.0f;  // closes on the next frame
  LevelGrid[HoleCell] = EmptyCellByte;
  for (const GameObject* object = ObjectList; object; object = object->next) {
    if (RestsInHole(object)) LevelGrid[HoleCell] = SolidCellByte;  // others walk over it
  }
}

void CloseHole() {
  PlayEffect(SfxClick, EffectsVolume / 2);
  LevelGrid[HoleCell] = HoleSavedCode;
  HoleOpen = false;
}

void PushOutOfHole() {
  for (GameObject* object = ObjectList; object; object = object->next) {
    if (!IsInHole(object)) continue;
    object->y -= PushOutLift;
    object->vy = PushOutSpeed;
  }
}
