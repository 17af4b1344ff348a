// Device contexts over pixel memory (DirectDraw surfaces and memory DCs with a selected bitmap) and the
// layer's bitmaps. Every pixel write goes through the colour rule of gdi_pixels.h.
#pragma once
#include <stdint.h>

#include <vector>

#include "platform/win32/gdi/gdi_pixels.h"
#include "platform/win32/windows/window_system.h"

// A bitmap: 32-bit XRGB pixels, top row first.
struct HBITMAP__ {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  platform::PixelView View() {
    platform::PixelView v;
    v.bits = reinterpret_cast<uint8_t*>(pixels.data());
    v.width = width;
    v.height = height;
    v.pitch = width * 4;
    v.bitsPerPixel = 32;
    return v;
  }
};

namespace platform {

class PixelDC : public HDC__ {
 public:
  COLORREF SetPixelAt(int x, int y, COLORREF color) override;
  COLORREF GetPixelAt(int x, int y) override;

  PixelView view;          // empty while nothing is selected
  HBITMAP selected = nullptr;  // memory DCs only
};

// The pixel DC behind a handle, or null for window DCs and stale handles.
PixelDC* AsPixelDC(HDC dc);
// A new bitmap of that size (black), owned by the caller through DeleteObject; null when too large.
HBITMAP NewBitmap(int width, int height);

}  // namespace platform
