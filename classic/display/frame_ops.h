// The start and the presentation of each frame.
#pragma once

#include <windows.h>

// All of BackgroundSurface onto BackBufferSurface: how every frame starts.
void DrawBackground();

// Presents BackBufferSurface: a flip in full screen, a clipped copy into the window otherwise.
void ShowFrame(HWND window);
