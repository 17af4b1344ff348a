// The closed hole's tile in the classic edition: the explosion's square of episode background opened
// the hole in the pre-drawn stage picture, so the tile goes back into it.
#include "classic/stage/stage_prerender.h"
#include "game/bombs/holes.h"
#include "game/core/game_globals.h"

void ShowClosedHoleTile(int cell) { DrawStageTile(TileSheetSurface, BackgroundSurface, cell); }
