// The colour <-> pixel rule of the layer's GDI and DirectDraw, and row conversion between 16 and 32 bits.
#include "platform/win32/gdi/gdi_pixels.h"

#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// Each channel keeps its top bits. RGB(200, 100, 50) becomes (25 << 11) | (25 << 5) | 6 = 0xCB26.
// In 32 bits the channels are packed into XRGB with a zero top byte.
uint32_t PixelFromColor(COLORREF color, int bitsPerPixel) {
  uint32_t r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
  if (bitsPerPixel == 16) return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
  return (r << 16) | (g << 8) | b;
}

COLORREF ColorFromPixel(uint32_t pixel, int bitsPerPixel) {
  // The low bits are left zero, so 0xCB26 reads back as RGB(200, 100, 48). A 16-bit round trip is
  // exact only for channels that are already multiples of 8, or of 4 for green.
  if (bitsPerPixel == 16) return RGB(((pixel >> 11) & 0x1F) << 3, ((pixel >> 5) & 0x3F) << 2, (pixel & 0x1F) << 3);
  // Any top byte of a 32-bit pixel is ignored.
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

uint32_t XrgbFromPixel(uint32_t pixel, int bitsPerPixel) {
  if (bitsPerPixel == 16)
    return 0xFF000000u | ((((pixel >> 11) & 0x1F) << 3) << 16) | ((((pixel >> 5) & 0x3F) << 2) << 8) |
           ((pixel & 0x1F) << 3);
  // The top byte of a 32-bit pixel is replaced by 255 whatever it held.
  return 0xFF000000u | (pixel & 0x00FFFFFFu);
}

uint32_t ReadPixel(const PixelView& view, int x, int y) {
  // There is no bounds check, so callers must keep x and y inside the view, as SetPixelAt and
  // GetPixelAt do with Contains.
  const uint8_t* p = view.Row(y) + x * view.BytesPerPixel();
  if (view.bitsPerPixel == 16) {
    uint16_t v;
    // memcpy reads the pixel without assuming the row address is aligned for the type.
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
    // Only the low 16 bits of the pixel are kept in 16-bit memory.
    uint16_t v = uint16_t(pixel);
    memcpy(p, &v, 2);
  } else {
    memcpy(p, &pixel, 4);
  }
}

namespace {

// The same expansion as XrgbFromPixel, without its alpha.
inline uint32_t XrgbFrom565(uint32_t v) { return ((v & 0xF800u) << 8) | ((v & 0x07E0u) << 5) | ((v & 0x001Fu) << 3); }

// Every present of a 16-bit picture goes through here, so eight pixels are expanded at a time where SSE2 is.
void Expand565Row(const uint16_t* s, uint32_t* d, int width) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), red = _mm_set1_epi32(0xF800), green = _mm_set1_epi32(0x07E0),
                blue = _mm_set1_epi32(0x001F);
  // Each pass takes eight 16-bit pixels. The width % 8 pixels that are left, and the whole row
  // where SSE2 is absent, fall to the scalar loop below.
  for (; x + 8 <= width; x += 8) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    // Zero-extends the eight values into two groups of four 32-bit lanes, so the shifts cannot
    // carry one pixel's bits into its neighbour.
    const __m128i halves[2] = {_mm_unpacklo_epi16(pixels, zero), _mm_unpackhi_epi16(pixels, zero)};
    for (int half = 0; half < 2; ++half) {
      const __m128i p = halves[half];
      // The same masks and shifts as XrgbFrom565. For example 0xF800 becomes 0xF80000, full red
      // with its low three bits zero.
      const __m128i rgb = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, red), 8),
                                                    _mm_slli_epi32(_mm_and_si128(p, green), 5)),
                                       _mm_slli_epi32(_mm_and_si128(p, blue), 3));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x + 4 * half), rgb);
    }
  }
#endif
  for (; x < width; ++x) d[x] = XrgbFrom565(s[x]);
}

}  // namespace

void ConvertRow(const uint8_t* source, int sourceBits, uint8_t* dest, int destBits, int width) {
  // Equal formats copy width pixels of bytes unchanged. A width of 0 copies nothing.
  if (sourceBits == destBits) {
    memcpy(dest, source, size_t(width) * size_t(sourceBits / 8));
    return;
  }
  // Only 16 and 32 bits are told apart here, and any source depth other than 16 is read as 32-bit.
  if (sourceBits == 16) {
    const uint16_t* s = reinterpret_cast<const uint16_t*>(source);
    uint32_t* d = reinterpret_cast<uint32_t*>(dest);
    Expand565Row(s, d, width);
  } else {
    const uint32_t* s = reinterpret_cast<const uint32_t*>(source);
    uint16_t* d = reinterpret_cast<uint16_t*>(dest);
    for (int x = 0; x < width; ++x) {
      uint32_t v = s[x];
      // Keeps the top 5, 6 and 5 bits of red, green and blue, the same result PixelFromColor
      // gives. XRGB 0x00FF8040 becomes 0xFC08.
      d[x] = uint16_t((((v >> 19) & 0x1F) << 11) | (((v >> 10) & 0x3F) << 5) | ((v >> 3) & 0x1F));
    }
  }
}

}  // namespace platform
