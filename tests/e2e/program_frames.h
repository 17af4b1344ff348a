// Pictures the end-to-end tests compare: the program's TGA screenshots and the BMP files of the
// program folder, as 0xRRGGBB pixels with the top row first, and the HUD's digits read back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  bool Empty() const { return pixels.empty(); }
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Uncompressed 24- or 32-bit TGA (either origin); empty when the file is not one.
Frame ReadTga(const std::filesystem::path& path);
// Uncompressed 24-bit BMP; empty when the file is not one.
Frame ReadBmp(const std::filesystem::path& path);

struct Area {
  int x, y, width, height;
};

// Whether no channel of the two 0xRRGGBB pixels differs by more than tolerance.
bool PixelsNear(uint32_t a, uint32_t b, int tolerance = 8);

// Pixels of the area whose channels differ by more than tolerance.
int CountDiffering(const Frame& a, const Frame& b, Area area, int tolerance = 8);

// The number the HUD draws with its left edge at x, read by matching the sprite sheet's large digits;
// -1 when no digit stands there.
int ReadHudNumber(const Frame& frame, const Frame& sprites, int x);
