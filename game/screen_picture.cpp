// The current screen's full-screen picture drawn into the frame. On its own so that an edition that
// composes its screens once into the background links a routine of its own instead.
#include "game_globals.h"
#include "menu_screens.h"
#include "platform_ops.h"

void DrawScreenPicture() {
  DrawPicture(EpisodeBackgroundSurface, BackBufferSurface, 0, 0, 0, 0, ScreenWidth, ScreenHeight, false);
}
