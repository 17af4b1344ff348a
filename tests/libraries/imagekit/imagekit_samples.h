// Small pictures for the image-kit tests, written byte by byte so that each file variant is exact.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>
#include <ximage.h>

namespace imagekit_samples {

struct Bgra {
  uint8_t b, g, r, a;
};

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void Append(std::vector<uint8_t>& out, std::initializer_list<uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// A bitmap file: headers for an info header of 40 bytes (plus extra header bytes such as masks), the
// palette, and the pixel bytes exactly as given (rows already padded by the caller).
inline std::vector<uint8_t> Bmp(int32_t width, int32_t height, uint16_t bpp, uint32_t compression,
                                const std::vector<uint8_t>& palette, const std::vector<uint8_t>& pixels,
                                const std::vector<uint8_t>& extraHeader = {}) {
  std::vector<uint8_t> out = {'B', 'M'};
  const uint32_t headerSize = 40 + uint32_t(extraHeader.size());
  const uint32_t offset = 14 + headerSize + uint32_t(palette.size());
  Put32(out, offset + uint32_t(pixels.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, headerSize);
  Put32(out, uint32_t(width));
  Put32(out, uint32_t(height));
  Put16(out, 1);
  Put16(out, bpp);
  Put32(out, compression);
  Put32(out, uint32_t(pixels.size()));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, uint32_t(palette.size() / 4));
  Put32(out, 0);
  out.insert(out.end(), extraHeader.begin(), extraHeader.end());
  out.insert(out.end(), palette.begin(), palette.end());
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// A Targa file with the given type, size, depth and descriptor, an optional colour map and raw data.
inline std::vector<uint8_t> Tga(uint8_t type, uint16_t width, uint16_t height, uint8_t depth, uint8_t descriptor,
                                const std::vector<uint8_t>& data, const std::vector<uint8_t>& map = {},
                                uint8_t mapDepth = 0) {
  std::vector<uint8_t> out = {0, uint8_t(map.empty() ? 0 : 1), type};
  Put16(out, 0);
  Put16(out, uint32_t(mapDepth ? map.size() / ((mapDepth + 7) / 8) : 0));
  out.push_back(mapDepth);
  Put32(out, 0);
  Put16(out, width);
  Put16(out, height);
  out.push_back(depth);
  out.push_back(descriptor);
  out.insert(out.end(), map.begin(), map.end());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

inline Bgra PixelAt(const CxImage& image, long x, long yFromBottom) {
  const RGBQUAD q = image.GetPixelColor(x, yFromBottom, true);
  return {q.rgbBlue, q.rgbGreen, q.rgbRed, q.rgbReserved};
}

inline bool operator==(const Bgra& a, const Bgra& b) { return a.b == b.b && a.g == b.g && a.r == b.r && a.a == b.a; }

}  // namespace imagekit_samples
