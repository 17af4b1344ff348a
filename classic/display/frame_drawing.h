// Rectangle copies between surfaces and the presentation of each frame.
#pragma once

#include <windows.h>

// DrawPicture (platform_ops.h) copies into the target surface it is given. In full screen it waits
// for the blitter and rebuilds the pictures when a surface was lost (that draw is not repeated).

// All of BackgroundSurface onto BackBufferSurface: how every frame starts.
void DrawBackground();

// Presents BackBufferSurface: a flip in full screen, a clipped copy into the window otherwise.
void ShowFrame(HWND window);
