// Pixel memory as GDI and DirectDraw see it: a view of rows in 16-bit RGB565 or 32-bit XRGB, and the one
// colour <-> pixel rule that every write uses, so pure blue always gives the same raw key value.
#pragma once
#include <stdint.h>

#include <windows.h>

namespace platform {

struct PixelView {
  uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;          // bytes per row
  int bitsPerPixel = 32;  // 16 (RGB565) or 32 (XRGB8888)

  bool Contains(int x, int y) const { return bits && x >= 0 && y >= 0 && x < width && y < height; }
  uint8_t* Row(int y) const { return bits + ptrdiff_t(y) * pitch; }
  int BytesPerPixel() const { return bitsPerPixel / 8; }
};

// Truncates to 5/6/5 bits in 16-bit memory: RGB(0, 0, 255) -> 0x001F.
uint32_t PixelFromColor(COLORREF color, int bitsPerPixel);
// Expands by shifting left (5-bit x8, 6-bit x4), the inverse the reads use.
COLORREF ColorFromPixel(uint32_t pixel, int bitsPerPixel);
// 0xAARRGGBB with alpha 255, for presenting and frame captures.
uint32_t XrgbFromPixel(uint32_t pixel, int bitsPerPixel);

uint32_t ReadPixel(const PixelView& view, int x, int y);
void WritePixel(const PixelView& view, int x, int y, uint32_t pixel);

// Copies one row of width pixels between two formats (the same format is a plain copy).
void ConvertRow(const uint8_t* source, int sourceBits, uint8_t* dest, int destBits, int width);

}  // namespace platform
