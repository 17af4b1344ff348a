// Shows a software surface in a window: the area of the surface that is the window's client picture,
// scaled into the window with its aspect kept, and kept for the tests' frame hook when they ask.
#pragma once
#include <windows.h>

namespace ddraw7 {

class Surface7;

// area: the rectangle of the surface that shows as the client area (parts outside the surface are black).
void PresentSurfaceArea(HWND window, const Surface7& surface, const RECT& area);

}  // namespace ddraw7
