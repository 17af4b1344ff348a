// TGA and BMP reading for the end-to-end checks, and the HUD digit reader over the sprite sheet.
#include "tests/e2e/program_frames.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "game/drawing/sprite_regions.h"

namespace {

// A missing or unreadable file gives an empty vector, which the readers' size checks turn into an
// empty Frame.
std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds the value from its highest byte down, so the bytes 0x20 0x03 give 0x0320 = 800; the
// readers check the file size before each header read.
uint32_t Little(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[at + size_t(i)];
  return value;
}

// Rows stored bottom first unless topFirst; pixels as blue, green, red (and alpha).
Frame FromRows(const std::vector<uint8_t>& b, size_t offset, int width, int height, int bytesPerPixel,
               size_t stride, bool topFirst) {
  Frame frame;
  // Rows may be longer than width * bytesPerPixel, as in padded BMP rows, so the whole of each
  // stride must fit in the data; only width pixels are taken from a row, and any alpha byte is
  // skipped.
  if (width <= 0 || height <= 0 || offset + stride * size_t(height) > b.size()) return frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.resize(size_t(width) * size_t(height));
  for (int row = 0; row < height; ++row) {
    // Bottom-first data puts its first row at y = height - 1.
    const int y = topFirst ? row : height - 1 - row;
    const uint8_t* p = b.data() + offset + stride * size_t(row);
    for (int x = 0; x < width; ++x, p += bytesPerPixel)
      frame.pixels[size_t(y) * size_t(width) + size_t(x)] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
  }
  return frame;
}

// Pure blue marks the sheet's see-through pixels. The HUD digits stand 23 pixels above the bottom
// of the 600-row screen, at y 577, each 16 pixels right of the last.
constexpr uint32_t KeyBlue = 0x0000FF;
constexpr int HudDigitY = 600 - 23, HudDigitPitch = 16;

// Share of digit d's drawn pixels that the frame shows at (x, y).
double DigitMatch(const Frame& frame, const Frame& sprites, int d, int x, int y) {
  int drawn = 0, matching = 0;
  for (int dy = 0; dy < LargeDigitHeight; ++dy) {
    for (int dx = 0; dx < LargeDigitWidth[d] && x + dx < frame.width; ++dx) {
      const uint32_t source = sprites.At(LargeDigitX[d] + dx, LargeDigitY + dy);
      if (source == KeyBlue) continue;
      ++drawn;
      if (PixelsNear(source, frame.At(x + dx, y + dy), 24)) ++matching;
    }
  }
  // A digit with no drawn pixels scores 0 and so never beats ReadHudNumber's floor.
  return drawn ? double(matching) / drawn : 0;
}

}  // namespace

Frame ReadTga(const std::filesystem::path& path) {
  const std::vector<uint8_t> b = FileBytes(path);
  // TGA header: byte 0 is the id length skipped before the pixels, byte 1 is 0 when there is no
  // colour map, byte 2 is 2 for uncompressed true colour, byte 16 gives the bits per pixel, and
  // bit 0x20 of byte 17 marks top-first rows.
  if (b.size() < 18 || b[1] != 0 || b[2] != 2 || (b[16] != 24 && b[16] != 32)) return Frame();
  const int width = int(Little(b, 12, 2)), height = int(Little(b, 14, 2)), bytes = b[16] / 8;
  return FromRows(b, 18 + b[0], width, height, bytes, size_t(width) * bytes, (b[17] & 0x20) != 0);
}

Frame ReadBmp(const std::filesystem::path& path) {
  const std::vector<uint8_t> b = FileBytes(path);
  // Bits per pixel are at 28 and the compression at 30; a negative height at 22 means top-first
  // rows, and each row is padded to 4 bytes, so a width of 801 gives 2403 bytes, stored as 2404.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || Little(b, 28, 2) != 24 || Little(b, 30, 4) != 0) return Frame();
  const int width = int(Little(b, 18, 4));
  const int height = int(int32_t(Little(b, 22, 4)));
  const size_t stride = (size_t(width) * 3 + 3) / 4 * 4;
  return height < 0 ? FromRows(b, Little(b, 10, 4), width, -height, 3, stride, true)
                    : FromRows(b, Little(b, 10, 4), width, height, 3, stride, false);
}

bool PixelsNear(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

// The area must lie inside both frames, since At does no bounds check.
int CountDiffering(const Frame& a, const Frame& b, Area area, int tolerance) {
  int count = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (!PixelsNear(a.At(x, y), b.At(x, y), tolerance)) ++count;
    }
  }
  return count;
}

// Reads up to ten places left to right; for the digits 1 and then 3 the value goes -1, 1, 13, and
// it stops at the first place where no digit matches more than 85 %.
int ReadHudNumber(const Frame& frame, const Frame& sprites, int x) {
  int value = -1;
  for (int k = 0; k < 10; ++k) {
    int best = -1;
    double bestMatch = 0.85;  // the next digit may cover a digit's last columns
    for (int d = 0; d < 10; ++d) {
      const double match = DigitMatch(frame, sprites, d, x + HudDigitPitch * k, HudDigitY);
      if (match > bestMatch) {
        best = d;
        bestMatch = match;
      }
    }
    if (best < 0) break;
    value = (value < 0 ? 0 : value * 10) + best;
  }
  return value;
}
