// One frame of the hole, or of the bomb drop when no hole is open.
#include "game/bombs/bombs.h"
#include "game/bombs/holes.h"

void UpdateHoleAndBombDrop(uint32_t flags) {
  if (!HoleOpen) {
    DropBomb(flags);
  } else if (HoleTimer != 0.0f) {
    RunOpenHole();
  } else {
    CloseHole();
    ShowClosedHoleTile(HoleCell);
    PushOutOfHole();
  }
}
