// The classic stage load: the stage is drawn once into the background picture as it loads.
#include "classic/stage/stage_prerender.h"
#include "game/core/game_globals.h"
#include "game/stage/level_file.h"

void LoadLevelFile() { LoadAndDrawLevel(Stage, TileSheetSurface, BackgroundSurface); }
