// The current screen's full-screen picture drawn into the frame. On its own so that an edition that
// composes its screens once into the background links a routine of its own instead.
#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/menus/menu_screens.h"

void DrawScreenPicture() {
  DrawPicture(EpisodeBackgroundSurface, BackBufferSurface, 0, 0, 0, 0, ScreenWidth, ScreenHeight, false);
}
