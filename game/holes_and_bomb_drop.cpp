// One frame of the hole, or of the bomb drop when no hole is open. Kept apart because the classic
// edition patches its pre-drawn stage picture when the hole closes and supplies its own.
#include "bombs.h"
#include "holes.h"

void UpdateHoleAndBombDrop(uint32_t flags) {
  if (!HoleOpen) {
    DropBomb(flags);
  } else if (HoleTimer != 0.0f) {
    RunOpenHole();
  } else {
    CloseHole();
    PushOutOfHole();
  }
}
