// The colour <-> pixel rule of the layer's GDI and DirectDraw, and row conversion between 16 and 32 bits.
#include "win32/gdi_pixels.h"

#include <string.h>

namespace platform {

// 16-bit memory drops each channel's low bits (3 for red and blue, 2 for green). 32-bit memory
// packs red, green and blue into XRGB with a zero top byte.
uint32_t PixelFromColor(COLORREF color, int bitsPerPixel) {
  uint32_t r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
  if (bitsPerPixel == 16) return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
  return (r << 16) | (g << 8) | b;
}

COLORREF ColorFromPixel(uint32_t pixel, int bitsPerPixel) {
  // The 16-bit inverse shifts the fields back up and leaves the low bits zero. Because of that, a
  // colour read back can differ slightly from the one written.
  if (bitsPerPixel == 16) return RGB(((pixel >> 11) & 0x1F) << 3, ((pixel >> 5) & 0x3F) << 2, (pixel & 0x1F) << 3);
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

uint32_t XrgbFromPixel(uint32_t pixel, int bitsPerPixel) {
  if (bitsPerPixel == 16)
    return 0xFF000000u | ((((pixel >> 11) & 0x1F) << 3) << 16) | ((((pixel >> 5) & 0x3F) << 2) << 8) |
           ((pixel & 0x1F) << 3);
  // The alpha byte is forced to 255, and whatever the top byte held is lost.
  return 0xFF000000u | (pixel & 0x00FFFFFFu);
}

uint32_t ReadPixel(const PixelView& view, int x, int y) {
  // There is no range check, so the caller must pass coordinates inside the view.
  const uint8_t* p = view.Row(y) + x * view.BytesPerPixel();
  if (view.bitsPerPixel == 16) {
    uint16_t v;
    // The copy reads the bytes without depending on the alignment of the row address.
    memcpy(&v, p, 2);
    return v;
  }
  uint32_t v;
  memcpy(&v, p, 4);
  return v;
}

void WritePixel(const PixelView& view, int x, int y, uint32_t pixel) {
  uint8_t* p = view.Row(y) + x * view.BytesPerPixel();
  if (view.bitsPerPixel == 16) {
    // A 16-bit write stores only the low half of the value.
    uint16_t v = uint16_t(pixel);
    memcpy(p, &v, 2);
  } else {
    memcpy(p, &pixel, 4);
  }
}

void ConvertRow(const uint8_t* source, int sourceBits, uint8_t* dest, int destBits, int width) {
  if (sourceBits == destBits) {
    // Equal depths need no conversion, so the bytes are copied as they are.
    memcpy(dest, source, size_t(width) * size_t(sourceBits / 8));
    return;
  }
  // Only 16-bit sources are expanded. Every other source depth is handled as 32-bit.
  if (sourceBits == 16) {
    const uint16_t* s = reinterpret_cast<const uint16_t*>(source);
    uint32_t* d = reinterpret_cast<uint32_t*>(dest);
    // The same expansion as XrgbFromPixel, written out so the loop runs without a call per pixel.
    for (int x = 0; x < width; ++x) {
      const uint32_t v = s[x];
      // For example 0x07E0, full green, becomes 0x00FC00.
      d[x] = ((v & 0xF800u) << 8) | ((v & 0x07E0u) << 5) | ((v & 0x001Fu) << 3);
    }
  } else {
    const uint32_t* s = reinterpret_cast<const uint32_t*>(source);
    uint16_t* d = reinterpret_cast<uint16_t*>(dest);
    for (int x = 0; x < width; ++x) {
      uint32_t v = s[x];
      // Keeps the high 5, 6 and 5 bits of the red, green and blue bytes, as PixelFromColor does.
      d[x] = uint16_t((((v >> 19) & 0x1F) << 11) | (((v >> 10) & 0x3F) << 5) | ((v >> 3) & 0x1F));
    }
  }
}

}  // namespace platform
