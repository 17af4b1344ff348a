// Targa decoder: colour-mapped, true-colour and grey images, plain or
// run-length packed, any origin corner.
#include <cstring>

#include <image_codecs.h>

#include "imagecodecs/byte_reader.h"

namespace imagecodecs {
namespace {

struct TgaHeader {
  uint8_t type = 0;
  uint32_t width = 0, height = 0;
  uint8_t depth = 0;
  bool topOrigin = false, rightOrigin = false;
  uint32_t mapFirst = 0, mapLength = 0;
  uint8_t mapDepth = 0;
  size_t mapAt = 0, pixelsAt = 0;
};

// Bytes per stored value, with bits rounded up: 15 bits give 2 and 24 give 3.
size_t BytesFor(uint8_t bits) { return (bits + 7u) / 8; }

// One stored colour (15/16/24/32 bits little-endian) to blue, green, red, alpha.
void ColourFrom(const uint8_t* p, uint8_t bits, uint8_t* bgra) {
  if (bits == 24 || bits == 32) {
    std::memcpy(bgra, p, 3);
    bgra[3] = bits == 32 ? p[3] : 255;
    return;
  }
  // At 15 and 16 bits, three 5-bit fields are stored with blue lowest. Each is scaled from 0..31
  // to 0..255, so 16 becomes 131 and 31 becomes 255. The top bit is ignored and alpha is opaque.
  const uint16_t v = uint16_t(p[0] | p[1] << 8);
  bgra[0] = uint8_t((v & 31) * 255 / 31);
  bgra[1] = uint8_t(((v >> 5) & 31) * 255 / 31);
  bgra[2] = uint8_t(((v >> 10) & 31) * 255 / 31);
  bgra[3] = 255;
}

bool ReadHeader(const ByteReader& in, TgaHeader& h) {
  if (!in.Has(0, 18)) return false;
  const uint8_t idLength = in.U8(0), mapType = in.U8(1);
  h.type = in.U8(2);
  h.mapFirst = in.U16(3);
  h.mapLength = in.U16(5);
  h.mapDepth = in.U8(7);
  h.width = in.U16(12);
  h.height = in.U16(14);
  h.depth = in.U8(16);
  const uint8_t descriptor = in.U8(17);
  // Descriptor bit 0x20 marks rows stored top first, and bit 0x10 marks pixels stored right to
  // left.
  h.topOrigin = descriptor & 0x20;
  h.rightOrigin = descriptor & 0x10;
  if (mapType > 1 || h.width == 0 || h.height == 0) return false;
  // type & ~11 keeps only bits 0, 1 and 3, so the accepted types are 1, 2 and 3 and their packed
  // forms 9, 10 and 11. base is the type without packing bit 8.
  const uint8_t base = h.type & ~8;
  if ((h.type & ~11) != 0 || base == 0) return false;
  if (base == 1) {
    if (mapType != 1 || (h.depth != 8 && h.depth != 16)) return false;
    if (h.mapDepth != 15 && h.mapDepth != 16 && h.mapDepth != 24 && h.mapDepth != 32) return false;
  } else if (base == 2) {
    if (h.depth != 15 && h.depth != 16 && h.depth != 24 && h.depth != 32) return false;
  } else if (h.depth != 8 && h.depth != 16) {
    return false;  // grey, optionally with alpha
  }
  // The colour map follows the 18-byte header and the image ID, and the pixels follow the map.
  h.mapAt = 18 + size_t(idLength);
  const size_t mapBytes = mapType ? size_t(h.mapLength) * BytesFor(h.mapDepth) : 0;
  if (!in.Has(h.mapAt, mapBytes)) return false;
  h.pixelsAt = h.mapAt + mapBytes;
  return true;
}

class PixelReader {
 public:
  PixelReader(const ByteReader& in, const TgaHeader& h) : in_(in), h_(h) {}

  void Convert(const uint8_t* p, uint8_t* bgra) const {
    switch (h_.type & ~8) {
      case 1: {
        const uint32_t index = h_.depth == 8 ? p[0] : uint32_t(p[0] | p[1] << 8);
        // An index outside mapFirst..mapFirst + mapLength - 1 gives transparent black. For
        // example, with mapFirst 16, index 20 reads entry 4.
        if (index >= h_.mapFirst && index - h_.mapFirst < h_.mapLength)
          ColourFrom(in_.At(h_.mapAt + (index - h_.mapFirst) * BytesFor(h_.mapDepth)), h_.mapDepth, bgra);
        else
          std::memset(bgra, 0, 4);
        break;
      }
      case 2:
        ColourFrom(p, h_.depth, bgra);
        break;
      default:
        // Grey: one byte goes to all three channels, and at 16 bits the second byte is alpha.
        bgra[0] = bgra[1] = bgra[2] = p[0];
        bgra[3] = h_.depth == 16 ? p[1] : 255;
    }
  }

 private:
  const ByteReader& in_;
  const TgaHeader& h_;
};

// Stores the n-th pixel in file order at its place in the bottom-up store.
void Place(const TgaHeader& h, ImageData& out, uint64_t n, const uint8_t* bgra) {
  // File order runs bottom-up and left to right, like the store, unless the origin bits flip it.
  // With width 4 and height 3, n = 5 gives row 1, col 1; with topOrigin, n = 0 lands in row 2.
  uint32_t row = uint32_t(n / h.width), col = uint32_t(n % h.width);
  if (h.topOrigin) row = h.height - 1 - row;
  if (h.rightOrigin) col = h.width - 1 - col;
  std::memcpy(out.Row(row) + size_t(col) * 4, bgra, 4);
}

bool DecodePixels(const ByteReader& in, const TgaHeader& h, ImageData& out) {
  const size_t bpp = BytesFor(h.depth);
  const uint64_t total = uint64_t(h.width) * h.height;
  const bool packed = h.type & 8;
  // A short file is found before allocating: a packet of 1 + bpp bytes yields at most 128 pixels.
  const uint64_t least = packed ? (total + 127) / 128 * (1 + bpp) : total * bpp;
  // For example, 300 packed pixels at 3 bytes each need at least 3 packets of 4 bytes, which is 12
  // bytes.
  if (least > in.Size() - h.pixelsAt) return false;
  if (!out.Allocate(h.width, h.height)) return false;
  const PixelReader reader(in, h);
  uint8_t bgra[4];
  size_t at = h.pixelsAt;
  uint64_t n = 0;
  while (n < total) {
    size_t count = 1;
    bool run = false;
    if (packed) {
      if (!in.Has(at, 1)) return false;
      const uint8_t head = in.U8(at++);
      // The head's low 7 bits give 1..128 pixels. The high bit makes a run, where one stored value
      // repeats; otherwise count raw values follow.
      count = (head & 0x7F) + 1u;
      run = head & 0x80;
    }
    if (!in.Has(at, run ? bpp : count * bpp)) return false;
    // n < total stops a last packet that reaches past the image, but the packet's full length is
    // still skipped below.
    for (size_t i = 0; i < count && n < total; ++i, ++n) {
      reader.Convert(in.At(at + (run ? 0 : i * bpp)), bgra);
      Place(h, out, n, bgra);
    }
    at += run ? bpp : count * bpp;
  }
  return true;
}

}  // namespace

bool DecodeTga(const uint8_t* data, size_t size, ImageData& out) {
  out.Clear();
  const ByteReader in(data, size);
  TgaHeader header;
  // Any failure clears out, so a partly decoded image is never returned.
  if (!ReadHeader(in, header) || !DecodePixels(in, header, out)) {
    out.Clear();
    return false;
  }
  const uint8_t base = header.type & ~8;
  // Only formats that can store alpha reach DropEmptyAlpha: 32-bit true colour, 16-bit grey, or a
  // map of 32-bit entries.
  out.palettised = base == 1;
  const bool mayHaveAlpha =
      (base == 2 && header.depth == 32) || (base == 3 && header.depth == 16) || (base == 1 && header.mapDepth == 32);
  if (mayHaveAlpha) out.DropEmptyAlpha();
  return true;
}

}  // namespace imagecodecs
