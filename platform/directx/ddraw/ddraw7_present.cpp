// Presenting the client picture of a version-7 primary through the layer's one software present: the part of
// the surface under the client area is shown in place, and only an area reaching past the surface is first
// copied into a black-padded picture.
#include "platform/directx/ddraw/ddraw7_present.h"

#include <algorithm>
#include <vector>

#include "platform/directx/ddraw/ddraw7_surface.h"
#include "platform/win32/gdi/gdi_window_present.h"

namespace ddraw7 {

void PresentSurfaceArea(HWND window, const Surface7& surface, const RECT& area) {
  const int w = area.right - area.left, h = area.bottom - area.top;
  if (w <= 0 || h <= 0) return;
  const int bits = surface.Layout().bits, bytes = bits / 8;
  platform::PixelView picture;
  picture.width = w;
  picture.height = h;
  if (area.left >= 0 && area.top >= 0 && area.right <= surface.Width() && area.bottom <= surface.Height()) {
    // Screen layouts (RGB565, XRGB8888) are the formats the present reads.
    picture.bits = const_cast<uint8_t*>(surface.Pixels()) + size_t(area.top) * size_t(surface.Pitch()) +
                   size_t(area.left) * size_t(bytes);
    picture.pitch = surface.Pitch();
    picture.bitsPerPixel = bits;
  } else {
    static std::vector<uint32_t> padded;
    padded.assign(size_t(w) * size_t(h), 0);
    const int left = std::max<int>(area.left, 0), right = std::min<int>(area.right, surface.Width());
    const int top = std::max<int>(area.top, 0), bottom = std::min<int>(area.bottom, surface.Height());
    for (int y = top; right > left && y < bottom; ++y)
      platform::ConvertRow(surface.Pixels() + size_t(y) * size_t(surface.Pitch()) + size_t(left) * size_t(bytes), bits,
                           reinterpret_cast<uint8_t*>(&padded[size_t(y - area.top) * size_t(w) + size_t(left - area.left)]),
                           32, right - left);
    picture.bits = reinterpret_cast<uint8_t*>(padded.data());
    picture.pitch = w * 4;
    picture.bitsPerPixel = 32;
  }
  platform::PresentPixels(window, picture);
}

}  // namespace ddraw7
