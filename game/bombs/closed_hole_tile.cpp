// The closed hole's tile as the main edition shows it: the tile map is drawn from the grid every
// frame, so the tile is back once the grid cell is.
#include "game/bombs/holes.h"

void ShowClosedHoleTile(int) {}
