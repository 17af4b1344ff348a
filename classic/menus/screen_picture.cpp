// The screen picture of the shared per-frame screens: here each screen is composed once into the
// background, which every frame already copies, so there is nothing to draw.
#include "game/menus/menu_screens.h"

void DrawScreenPicture() {}
