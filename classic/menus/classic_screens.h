// The classic menu screens compose their picture once into BackgroundSurface; their entry
// functions are those of menu_screens.h.
#pragma once

// Loads the picture (a name under the program's folder) at 800 x 600, clears BackgroundSurface and
// copies the picture into it; a missing picture leaves it black after its box.
void ComposeScreenPicture(const char* name);
