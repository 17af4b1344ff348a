// Shows a software picture in a window's client area, scaled with its aspect kept as GL frames are,
// and keeps the copies the frame-capture test hook reads.
#pragma once
#include <windows.h>

#include "platform/win32/gdi/gdi_pixels.h"
#include "platform/win32/windows/window_system.h"

namespace platform {

bool PresentPixels(HWND window, const PixelView& picture);
// Presents as PresentPixels does; when the rows went unchanged into the window's surface, the window then
// holds them for holder, and held says where they are. False: nothing is held (shown or not).
bool PresentAndHold(HWND window, const PixelView& picture, WindowHeldPicture* holder, PixelView* held);

}  // namespace platform
