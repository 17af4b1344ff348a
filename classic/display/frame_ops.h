// Rectangle copies between surfaces and the presentation of each frame.
#pragma once

#include <windows.h>

// DrawPicture (platform_ops.h) copies into the target surface it is given. In a window it returns 1
// and examines nothing. In full screen it waits for the blitter and returns the blit's result code;
// a lost surface rebuilds the pictures and returns DDERR_SURFACELOST (that draw is not repeated).

// All of BackgroundSurface onto BackBufferSurface: how every frame starts.
void DrawBackground();

// Presents BackBufferSurface: a flip in full screen, a clipped copy into the window otherwise.
void ShowFrame(HWND window);
