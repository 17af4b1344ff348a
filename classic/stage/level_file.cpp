// The classic stage load: the stage is drawn once into the background picture as it loads.
#include "core/game_globals.h"
#include "stage/level_file.h"
#include "stage/stage_prerender.h"

void LoadLevelFile() { LoadAndDrawLevel(Stage, TileSheetSurface, BackgroundSurface); }
