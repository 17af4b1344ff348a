// The classic display over DirectDraw: exclusive full screen with a flip chain, or a window with a
// clipped primary surface and an off-screen back buffer; and the off-screen surfaces of pictures.
#pragma once

#include <ddraw.h>

extern IDirectDraw* DirectDrawObject;

// Display set-up for FullScreenSetting; shows its own box and returns false on failure.
bool InitializeDdraw(HWND window);

// The full-screen primary surface with one back buffer (BackBufferSurface).
bool CreateFlipChain();

// A surface description with its size field, the flags and the caps set; everything else zero.
DDSURFACEDESC SurfaceDescription(DWORD flags, DWORD caps);

// An off-screen surface of that size and caps from directDraw; none when it cannot be made.
IDirectDrawSurface* TryOffscreenSurface(IDirectDraw* directDraw, int width, int height, DWORD caps);

// An off-screen surface of that size, filled black: with the caps, else in non-local video memory,
// else in system memory. When all fail the program ends after its box; it never returns none.
IDirectDrawSurface* CreateOffscreenSurface(int width, int height, DWORD caps);
