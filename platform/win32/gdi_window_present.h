// Shows a software picture in a window's client area, scaled with its aspect kept as GL frames are,
// and keeps the copies the frame-capture test hook reads.
#pragma once
#include <windows.h>

#include "win32/gdi_pixels.h"

namespace platform {

bool PresentPixels(HWND window, const PixelView& picture);

}  // namespace platform
