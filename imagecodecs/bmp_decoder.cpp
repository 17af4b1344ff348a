// Windows bitmap decoder: core and info headers, 1 to 32 bits per pixel,
// RLE4/RLE8 and bit fields; anything it cannot make sense of gives no image.
#include <algorithm>
#include <cstring>

#include <image_codecs.h>

#include "imagecodecs/byte_reader.h"

namespace imagecodecs {
namespace {

constexpr uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3;

// Height is kept positive, with topDown holding the sign. Palette entries keep the file's blue,
// green, red order, so PutIndex copies them straight into pixels.
struct BmpHeader {
  uint32_t width = 0, height = 0;
  bool topDown = false;
  uint16_t bpp = 0;
  uint32_t compression = BiRgb;
  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  uint8_t palette[256][4] = {};      // blue, green, red, unused
  size_t pixelOffset = 0;
};

struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
};

// The shift counts the mask's trailing zeros and max is the mask shifted down. For example, 0x03E0
// gives shift 5 and max 31. A zero mask leaves everything zero, which Extract treats as an absent
// channel.
Channel MakeChannel(uint32_t mask) {
  Channel c;
  c.mask = mask;
  if (mask == 0) return c;
  while (!((mask >> c.shift) & 1)) ++c.shift;
  c.max = mask >> c.shift;
  return c;
}

// Scales a field to 0–255; for example, a 5-bit value of 16 becomes 16 × 255 / 31 = 131. The
// 64-bit product keeps a full 32-bit field times 255 from overflowing.
uint8_t Extract(const Channel& c, uint32_t value) {
  if (c.mask == 0) return 0;
  uint64_t v = (value & c.mask) >> c.shift;
  return uint8_t(v * 255 / c.max);
}

bool ReadHeader(const ByteReader& in, BmpHeader& h) {
  if (!in.Has(0, 18) || in.U8(0) != 'B' || in.U8(1) != 'M') return false;
  const uint32_t headerSize = in.U32(14);
  // With the whole header known to fit, the fixed-offset reads below stay inside it. For example,
  // masks at 54..65 need a size of at least 52, and 14 + 52 = 66.
  if (headerSize < 12 || !in.Has(14, headerSize)) return false;
  size_t paletteAt = 14 + size_t(headerSize);
  size_t paletteEntrySize = 4;
  uint32_t colours = 0;
  int32_t height = 0;
  // A 12-byte header is the core form: 16-bit sizes, no compression field, and three-byte palette
  // entries.
  if (headerSize == 12) {
    h.width = in.U16(18);
    height = int16_t(in.U16(20));
    h.bpp = in.U16(24);
    paletteEntrySize = 3;
  } else {
    if (headerSize < 40) return false;
    const int32_t width = int32_t(in.U32(18));
    if (width <= 0) return false;
    h.width = uint32_t(width);
    height = int32_t(in.U32(22));
    h.bpp = in.U16(28);
    h.compression = in.U32(30);
    colours = in.U32(46);
    // Masks come from the header when it is large enough to hold them. Otherwise they are the 12
    // bytes after a 40-byte header, and the palette start moves past them.
    if (h.compression == BiBitfields) {
      if (headerSize >= 52) {
        for (int i = 0; i < 3; ++i) h.masks[i] = in.U32(54 + 4 * i);
        if (headerSize >= 56) h.masks[3] = in.U32(66);
      } else {
        if (!in.Has(paletteAt, 12)) return false;
        for (int i = 0; i < 3; ++i) h.masks[i] = in.U32(paletteAt + 4 * i);
        paletteAt += 12;
      }
    }
  }
  // INT32_MIN is refused because negating it below would overflow.
  if (height == 0 || height == INT32_MIN) return false;
  h.topDown = height < 0;
  h.height = uint32_t(height < 0 ? -height : height);

  switch (h.compression) {
    case BiRgb:
      if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 16 && h.bpp != 24 && h.bpp != 32) return false;
      break;
    case BiRle8:
      if (h.bpp != 8 || h.topDown) return false;
      break;
    case BiRle4:
      if (h.bpp != 4 || h.topDown) return false;
      break;
    case BiBitfields:
      if (h.bpp != 16 && h.bpp != 32) return false;
      break;
    default:
      return false;
  }
  // 16 bits without bit fields is decoded as 5-5-5, with no alpha mask.
  if (h.compression == BiRgb && h.bpp == 16) {
    h.masks[0] = 0x7C00;
    h.masks[1] = 0x03E0;
    h.masks[2] = 0x001F;
  }

  // A colour count of 0, or one above 2^bpp, means a full palette; for example, 4 bpp with 0 reads
  // 16 entries. The palette end advances by the full count even when entries were cut short.
  if (h.bpp <= 8) {
    const uint32_t full = 1u << h.bpp;
    if (colours == 0 || colours > full) colours = full;
    for (uint32_t i = 0; i < colours; ++i) {
      const size_t at = paletteAt + size_t(i) * paletteEntrySize;
      if (!in.Has(at, 3)) break;  // a short palette leaves the remaining entries black
      std::memcpy(h.palette[i], in.At(at), 3);
    }
    paletteAt += size_t(colours) * paletteEntrySize;
  }
  // The file header's offset is used only if it lies past both headers and inside the file.
  // Otherwise the pixels are taken to start right after the palette.
  const uint32_t offset = in.U32(10);
  h.pixelOffset = (offset >= 14 + headerSize && offset < in.Size()) ? offset : paletteAt;
  return true;
}

// Any index is inside the 256-entry palette; entries never read stay black, and every indexed
// pixel is opaque.
void PutIndex(const BmpHeader& h, uint8_t* pixel, uint8_t index) {
  std::memcpy(pixel, h.palette[index], 3);
  pixel[3] = 255;
}

bool DecodeUncompressed(const ByteReader& in, const BmpHeader& h, ImageData& out) {
  // Rows are padded to 4 bytes. For example, width 5 at 24 bpp gives (120 + 31) / 32 × 4 = 16
  // bytes.
  const uint64_t stride = (uint64_t(h.width) * h.bpp + 31) / 32 * 4;
  // Has(pixelOffset, 0) ensures the offset is at most the size, so the subtraction cannot wrap.
  if (!in.Has(h.pixelOffset, 0) || stride * h.height > in.Size() - h.pixelOffset)
    return false;  // checked before allocating, so a short file costs nothing
  if (!out.Allocate(h.width, h.height)) return false;
  const Channel red = MakeChannel(h.masks[0]), green = MakeChannel(h.masks[1]), blue = MakeChannel(h.masks[2]),
                alpha = MakeChannel(h.masks[3]);
  const bool plain32 = h.bpp == 32 && h.compression == BiRgb;
  for (uint32_t row = 0; row < h.height; ++row) {
    const uint8_t* src = in.At(h.pixelOffset + size_t(stride) * row);
    // Bottom-up file rows already match the store's order; top-down rows are flipped.
    uint8_t* dst = out.Row(h.topDown ? h.height - 1 - row : row);
    for (uint32_t x = 0; x < h.width; ++x, dst += 4) {
      switch (h.bpp) {
        case 1:
          // 1-bit rows are read most significant bit first; 4-bit rows are read high nibble first.
          PutIndex(h, dst, (src[x >> 3] >> (7 - (x & 7))) & 1);
          break;
        case 4:
          PutIndex(h, dst, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
          break;
        case 8:
          PutIndex(h, dst, src[x]);
          break;
        case 24:
          std::memcpy(dst, src + 3 * size_t(x), 3);
          dst[3] = 255;
          break;
        default: {
          const uint32_t v = h.bpp == 16 ? uint32_t(src[2 * x] | src[2 * x + 1] << 8)
                                         : uint32_t(src[4 * x]) | uint32_t(src[4 * x + 1]) << 8 |
                                               uint32_t(src[4 * x + 2]) << 16 | uint32_t(src[4 * x + 3]) << 24;
          // Plain 32-bit pixels are copied as they are, fourth byte included. DropEmptyAlpha then
          // makes the image opaque if every fourth byte is zero.
          if (plain32) {
            std::memcpy(dst, src + 4 * size_t(x), 4);
          } else {
            dst[0] = Extract(blue, v);
            dst[1] = Extract(green, v);
            dst[2] = Extract(red, v);
            dst[3] = alpha.mask ? Extract(alpha, v) : 255;
          }
        }
      }
    }
  }
  out.palettised = h.bpp <= 8;
  if (plain32 || alpha.mask) out.DropEmptyAlpha();
  return true;
}

// Run-length data: counted runs, escapes for end of line, end of picture, a jump and literal runs.
bool DecodeRle(const ByteReader& in, const BmpHeader& h, ImageData& out) {
  if (!out.Allocate(h.width, h.height)) return false;
  std::fill(out.bgra.begin(), out.bgra.end(), uint8_t(0));  // jumps and an early end leave pixels clear
  const bool four = h.compression == BiRle4;
  uint32_t x = 0, y = 0;
  size_t at = h.pixelOffset;
  // x keeps counting past the width, so pixels off the right edge are dropped instead of wrapping
  // onto the next row.
  auto put = [&](uint8_t index) {
    if (x < h.width && y < h.height) PutIndex(h, out.Row(y) + size_t(x) * 4, index);
    ++x;
  };
  bool ended = false;
  // RLE pictures are bottom up, so y indexes store rows directly. Decoding stops at the
  // end-of-picture escape or once y passes the height.
  while (y < h.height && !ended) {
    if (!in.Has(at, 2)) return false;  // the data stops before the picture does
    const uint8_t count = in.U8(at), value = in.U8(at + 1);
    at += 2;
    if (count > 0) {
      // In RLE4 a run alternates the value's high and low nibbles; for example, count 5 with value
      // 0x12 gives 1, 2, 1, 2, 1.
      for (uint32_t i = 0; i < count; ++i) put(four ? ((i & 1) ? value & 15 : value >> 4) : value);
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      ended = true;
    } else if (value == 2) {
      if (!in.Has(at, 2)) return false;
      // The jump's offsets are unsigned bytes, so x and y can only grow.
      x += in.U8(at);
      y += in.U8(at + 1);
      at += 2;
    } else {
      // A literal run holds value pixels. For example, value 3 reads 2 bytes and advances 2 in
      // RLE4, and reads 3 bytes and advances 4 in RLE8.
      const size_t bytes = four ? (value + 1u) / 2 : value;
      if (!in.Has(at, bytes)) return false;
      for (uint32_t i = 0; i < value; ++i) {
        const uint8_t b = in.U8(at + (four ? i / 2 : i));
        put(four ? ((i & 1) ? b & 15 : b >> 4) : b);
      }
      at += (bytes + 1) & ~size_t(1);  // literal runs are padded to 16 bits
    }
  }
  out.palettised = true;
  return true;
}

}  // namespace

// On any failure, out is left empty.
bool DecodeBmp(const uint8_t* data, size_t size, ImageData& out) {
  out.Clear();
  const ByteReader in(data, size);
  BmpHeader header;
  if (!ReadHeader(in, header)) return false;
  const bool ok = header.compression == BiRle8 || header.compression == BiRle4 ? DecodeRle(in, header, out)
                                                                               : DecodeUncompressed(in, header, out);
  if (!ok) out.Clear();
  return ok;
}

}  // namespace imagecodecs
