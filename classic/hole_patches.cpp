// The classic hole and bomb drop: when the hole closes, its tile goes back into the stage picture
// (the explosion's square of episode background opened it there).
#include "bombs.h"
#include "game_globals.h"
#include "holes.h"
#include "stage_prerender.h"

void UpdateHoleAndBombDrop(uint32_t flags) {
  if (!HoleOpen) {
    DropBomb(flags);
  } else if (HoleTimer != 0.0f) {
    RunOpenHole();
  } else {
    CloseHole();
    DrawStageTile(BackgroundSurface, HoleCell);
    PushOutOfHole();
  }
}
