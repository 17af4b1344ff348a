// Colours on surfaces of the display's own pixel format: the pixel value of an RGB colour, the blue
// colour key, and colour fills.
#pragma once

#include <ddraw.h>

inline constexpr COLORREF ReadPixelOnly = 0xFFFFFFFFu;

// The surface's pixel value for the colour (written at (0, 0) and read back, then put back), or -1
// when the surface cannot be locked. ReadPixelOnly reads the pixel without writing it first.
DWORD MatchSurfaceColor(IDirectDrawSurface* surface, COLORREF color);

// Pure blue as the surface's source colour key for blits; nothing without a surface.
void SetBlueColorKey(IDirectDrawSurface* surface);

// Colour-fills the whole surface with the value, waiting for the blitter.
void FillSurface(IDirectDrawSurface* surface, DWORD value);

// Black, when a surface is given.
void ClearSurface(IDirectDrawSurface* surface);
