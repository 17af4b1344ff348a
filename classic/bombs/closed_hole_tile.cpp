// The closed hole's tile in the classic edition: the explosion's square of episode background opened
// the hole in the pre-drawn stage picture, so the tile goes back into it.
#include "bombs/holes.h"
#include "core/game_globals.h"
#include "stage/stage_prerender.h"

void ShowClosedHoleTile(int cell) { DrawStageTile(TileSheetSurface, BackgroundSurface, cell); }
