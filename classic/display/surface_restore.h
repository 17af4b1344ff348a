// Building the classic pictures the first time and again after a surface loss, and putting the
// current stage or the title screen back afterwards.
#pragma once

#include <windows.h>

#include "game/core/platform_ops.h"

// Restores the surfaces, reloads the episode's pictures, the title picture and the sprite sheet,
// sets their colour keys and recomposes the current picture. False, with a box for a picture, when
// something fails.
bool RestoreSurfaces(HWND owner);

// RestoreSurfaces at start-up.
bool LoadSurfaces(HWND owner);

// The hook at the end of RestoreSurfaces: the stage states render the stage again from the grid,
// every other state returns to the title screen with the title tune.
void OnSurfacesRestored();

// Deletes old and loads name from the program folder; on failure, the failure box over owner and no
// picture.
PictureHandle ReloadPicture(PictureHandle old, const char* name, HWND owner, const char* failure);
