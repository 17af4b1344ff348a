// Decoding by the image kit: every BMP and TGA variant we read gives the same small picture, rows
// counted from the bottom; GIF transparency and interlacing; the kit's size caps and damaged data.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <string>
#include <ximage.h>

#include "tests/libraries/imagekit/imagekit_samples.h"

using namespace imagekit_samples;

namespace {

// The 2 by 2 picture: top row red, green; bottom row blue, white.
const Bgra Red{0, 0, 255, 255}, Green{0, 255, 0, 255}, Blue{255, 0, 0, 255}, White{255, 255, 255, 255};

// Checks an image against the 2 by 2 square, with row 0 as the bottom row, so the bottom row reads
// blue then white and the top row red then green. It also checks the image is neither an alpha
// type nor 32 bits per pixel, so an opaque source stays opaque. The ASSERTs only leave this
// helper, and SCOPED_TRACE tags every failure with the variant's name.
void ExpectTheSquare(const CxImage& image, const std::string& name) {
  SCOPED_TRACE(name);
  ASSERT_EQ(image.GetWidth(), 2u);
  ASSERT_EQ(image.GetHeight(), 2u);
  EXPECT_NE(image.GetColorType(), COLORTYPE_ALPHA);
  EXPECT_NE(image.GetBpp(), 32);
  EXPECT_TRUE(PixelAt(image, 0, 0) == Blue);
  EXPECT_TRUE(PixelAt(image, 1, 0) == White);
  EXPECT_TRUE(PixelAt(image, 0, 1) == Red);
  EXPECT_TRUE(PixelAt(image, 1, 1) == Green);
}

// The format picks the decoder. Tests detect a refused or damaged input through IsValid on the
// result.
CxImage Decode(std::vector<uint8_t> bytes, DWORD format) { return CxImage(bytes.data(), DWORD(bytes.size()), format); }

// Four palette entries of four bytes each, blue, green, red and a spare byte, holding the square's
// four colours. The paletted variants below index it with the bottom row first.
const std::vector<uint8_t> SquarePalette = {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0};

// A label for SCOPED_TRACE paired with one encoding of the square.
struct Variant {
  const char* name;
  std::vector<uint8_t> bytes;
};

// The three 32-bit masks are the red, green and blue fields used only by the bit-field variant.
// They give 5, 6 and 5 bits.
std::vector<Variant> BmpVariants() {
  std::vector<uint8_t> masks565;
  Put32(masks565, 0xF800);
  Put32(masks565, 0x07E0);
  Put32(masks565, 0x001F);
  // A negative height marks a top-down BMP, so that variant lists the top row first. The 24-bit
  // rows hold 6 bytes of pixels padded to 8, and the compression values 1, 2 and 3 select RLE8,
  // RLE4 and bit fields.
  return {
      {"24-bit bottom-up", Bmp(2, 2, 24, 0, {}, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0})},
      {"24-bit top-down", Bmp(2, -2, 24, 0, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0})},
      {"8-bit palette", Bmp(2, 2, 8, 0, SquarePalette, {0, 1, 0, 0, 2, 3, 0, 0})},
      {"4-bit palette", Bmp(2, 2, 4, 0, SquarePalette, {0x01, 0, 0, 0, 0x23, 0, 0, 0})},
      {"RLE8", Bmp(2, 2, 8, 1, SquarePalette, {1, 0, 1, 1, 0, 0, 1, 2, 1, 3, 0, 1})},
      {"RLE4", Bmp(2, 2, 4, 2, SquarePalette, {2, 0x01, 0, 0, 2, 0x23, 0, 1})},
      {"16-bit 555", Bmp(2, 2, 16, 0, {}, {0x1F, 0, 0xFF, 0x7F, 0, 0x7C, 0xE0, 0x03})},
      {"16-bit bit fields 565", Bmp(2, 2, 16, 3, {}, {0x1F, 0, 0xFF, 0xFF, 0, 0xF8, 0xE0, 0x07}, masks565)},
      {"32-bit with empty alpha bytes",
       Bmp(2, 2, 32, 0, {}, {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0})},
  };
}

// Each BMP encoding must decode to the same square, whatever its depth, compression or row order.
TEST(ImageKitDecode, EveryBmpVariantGivesTheSquare) {
  for (auto& v : BmpVariants()) ExpectTheSquare(Decode(v.bytes, CXIMAGE_FORMAT_BMP), v.name);
}

TEST(ImageKitDecode, EveryTgaVariantGivesTheSquare) {
  // Three bytes per pixel, bottom row first, with no row padding as TGA has none. This gives 12
  // bytes for the four pixels.
  const std::vector<uint8_t> bottomUp = {255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 255, 0};
  const std::vector<Variant> variants = {
      {"24-bit bottom-left origin", Tga(2, 2, 2, 24, 0x00, bottomUp)},
      {"24-bit top-left origin", Tga(2, 2, 2, 24, 0x20, {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255})},
      {"24-bit right origin", Tga(2, 2, 2, 24, 0x10, {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255})},
      {"run-length 24-bit",
       Tga(10, 2, 2, 24, 0x00, {0x80, 255, 0, 0, 0x80, 255, 255, 255, 0x01, 0, 0, 255, 0, 255, 0})},
      {"colour-mapped", Tga(1, 2, 2, 8, 0x00, {0, 1, 2, 3}, {255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 255, 0}, 24)},
      {"16-bit 555", Tga(2, 2, 2, 16, 0x00, {0x1F, 0, 0xFF, 0x7F, 0, 0x7C, 0xE0, 0x03})},
      {"32-bit with empty alpha bytes",
       Tga(2, 2, 2, 32, 0x00, {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0})},
  };
  // Image types 2, 10 and 1 are plain, run-length and colour-mapped. Descriptor bits 0x20 and 0x10
  // move the origin to the top and to the right, and every variant must still come out bottom-up.
  for (auto& v : variants) ExpectTheSquare(Decode(v.bytes, CXIMAGE_FORMAT_TGA), v.name);
}

// Descriptor value 8 declares eight alpha bits for TGA. The first pixel's alpha is 0, yet its
// colour bytes must survive rather than be cleared.
TEST(ImageKitDecode, ThirtyTwoBitSourcesKeepTheirAlpha) {
  const std::vector<uint8_t> pixels = {1, 2, 3, 0, 4, 5, 6, 128, 7, 8, 9, 255, 10, 11, 12, 64};
  for (const Variant& v : {Variant{"bmp", Bmp(2, 2, 32, 0, {}, pixels)}, Variant{"tga", Tga(2, 2, 2, 32, 8, pixels)},
                           Variant{"tga rle", Tga(10, 2, 2, 32, 8, [&] {
                                     // A raw TGA packet header of 0x03 carries the four following
                                     // pixels unchanged.
                                     std::vector<uint8_t> packed = {0x03};
                                     packed.insert(packed.end(), pixels.begin(), pixels.end());
                                     return packed;
                                   }())}}) {
    SCOPED_TRACE(v.name);
    // A name starting with 'b' selects the BMP decoder; both TGA variants fall through to TGA.
    CxImage image = Decode(v.bytes, v.name[0] == 'b' ? CXIMAGE_FORMAT_BMP : CXIMAGE_FORMAT_TGA);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetColorType(), COLORTYPE_ALPHA);
    EXPECT_EQ(image.GetBpp(), 32);
    EXPECT_TRUE(PixelAt(image, 0, 0) == (Bgra{1, 2, 3, 0}));
    EXPECT_TRUE(PixelAt(image, 1, 0) == (Bgra{4, 5, 6, 128}));
    EXPECT_TRUE(PixelAt(image, 1, 1) == (Bgra{10, 11, 12, 64}));
    // Asked with false, the reserved byte reads 255 even though the stored alpha at that pixel is
    // 128.
    EXPECT_EQ(image.GetPixelColor(1, 0, false).rgbReserved, 255);
  }
}

TEST(ImageKitDecode, ReadsOutsideTheImageAreZeroAndPalettesReportEightBits) {
  CxImage image = Decode(Bmp(2, 2, 8, 0, SquarePalette, {0, 1, 0, 0, 2, 3, 0, 0}), CXIMAGE_FORMAT_BMP);
  EXPECT_EQ(image.GetBpp(), 8);
  EXPECT_EQ(image.GetColorType(), COLORTYPE_PALETTE);
  // Coordinates one step past each edge (-1 and 2) must read as all-zero rather than wrap or
  // clamp.
  for (auto [x, y] : {std::pair<long, long>{-1, 0}, {0, -1}, {2, 0}, {0, 2}})
    EXPECT_TRUE(PixelAt(image, x, y) == (Bgra{0, 0, 0, 0}));
}

// GIFs are written with giflib's own encoder: a palette of the square's colours plus a fifth, transparent one.
std::vector<uint8_t> Gif(int screenW, int screenH, int left, int top, int w, int h, bool interlace,
                         const std::vector<uint8_t>& indices, int transparent) {
  // giflib hands each encoded chunk to this callback, which appends it to the vector passed to
  // EGifOpen as UserData.
  std::vector<uint8_t> out;
  auto write = [](GifFileType* gif, const GifByteType* data, int n) {
    auto* o = static_cast<std::vector<uint8_t>*>(gif->UserData);
    o->insert(o->end(), data, data + n);
    return n;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&out, write, &error);
  // GIF colour tables come in powers of two, so eight entries are made. Index 4 is the one the
  // tests mark transparent, and the last three stay zero.
  GifColorType colours[8] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {9, 9, 9}};
  ColorMapObject* map = GifMakeMapObject(8, colours);
  EGifSetGifVersion(gif, true);
  // Background index 2 is blue, which is why screen pixels no frame covers read blue in the
  // clipping cases.
  EGifPutScreenDesc(gif, screenW, screenH, 8, 2, map);
  if (transparent >= 0) {
    // Disposal 0, no user input and no delay, with only the transparent index set.
    GraphicsControlBlock control = {0, false, 0, transparent};
    GifByteType block[4];
    EGifGCBToExtension(&control, block);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block);
  }
  EGifPutImageDesc(gif, left, top, w, h, interlace, nullptr);
  // giflib takes an interlaced frame's lines in pass order.
  static const int passStart[] = {0, 4, 2, 1}, passStep[] = {8, 8, 4, 2};
  std::vector<int> order;
  if (interlace) {
    for (int pass = 0; pass < 4; ++pass)
      for (int y = passStart[pass]; y < h; y += passStep[pass]) order.push_back(y);
  } else {
    for (int y = 0; y < h; ++y) order.push_back(y);
  }
  // indices is row-major, so row y starts at y * w. The const_cast is needed only because
  // EGifPutLine takes a non-const pointer.
  for (int y : order) EGifPutLine(gif, const_cast<GifPixelType*>(indices.data()) + y * w, w);
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// The palette order here differs from the BMP one: GIF indices 0 to 3 are red, green, blue and
// white, so {0, 1, 2, 3} gives the top row red, green.
TEST(ImageKitDecode, GifFramesInterlacedOrNotGiveTheSquare) {
  ExpectTheSquare(Decode(Gif(2, 2, 0, 0, 2, 2, false, {0, 1, 2, 3}, -1), CXIMAGE_FORMAT_GIF), "plain");
  // Ten rows interlaced; the decoded rows must come back in picture order.
  std::vector<uint8_t> rows;
  for (int y = 0; y < 10; ++y) rows.insert(rows.end(), {uint8_t(y % 4), uint8_t(y % 4)});
  CxImage tall = Decode(Gif(2, 10, 0, 0, 2, 10, true, rows, -1), CXIMAGE_FORMAT_GIF);
  ASSERT_EQ(tall.GetHeight(), 10u);
  const Bgra byIndex[4] = {Red, Green, Blue, White};
  // Picture row y, counted from the top, is read at PixelAt row 9 - y because rows are counted
  // from the bottom.
  for (int y = 0; y < 10; ++y) EXPECT_TRUE(PixelAt(tall, 1, 9 - y) == byIndex[y % 4]) << "row " << y;
}

// A 2 by 2 frame sits at (1, 1) on a 3 by 3 screen. PixelAt (1, 1) is the middle screen row, the
// frame's top-left, red. (2, 1) is index 4, transparent, and (2, 0) is the frame's bottom-right,
// white.
TEST(ImageKitDecode, GifTransparentIndexBecomesAlphaAndTheScreenFramesTheImage) {
  CxImage image = Decode(Gif(3, 3, 1, 1, 2, 2, false, {0, 4, 2, 3}, 4), CXIMAGE_FORMAT_GIF);
  ASSERT_EQ(image.GetWidth(), 3u);
  ASSERT_EQ(image.GetHeight(), 3u);
  EXPECT_EQ(image.GetColorType(), COLORTYPE_ALPHA);
  EXPECT_EQ(PixelAt(image, 0, 2).a, 0) << "outside the frame";
  EXPECT_TRUE(PixelAt(image, 1, 1) == Red);
  EXPECT_EQ(PixelAt(image, 2, 1).a, 0) << "transparent index";
  EXPECT_TRUE(PixelAt(image, 2, 0) == White);
}

TEST(ImageKitDecode, GifFramesAreClippedToTheLogicalScreen) {
  const struct {
    int screenW, screenH, left, top, w, h;
    Bgra topLeft;  // the screen's top-left pixel
  } cases[] = {
      {2, 2, 0, 0, 3, 3, Red},        // wider and taller than the screen
      {2, 2, 1, 1, 2, 2, Blue},       // past the bottom right: the background at the top left
      {2, 2, 5, 0, 2, 2, Blue},       // wholly beside the screen
      {231, 5, 0, 5, 7, 1357, Blue},  // a tall strip below a wide, low screen
  };
  // Every frame is filled with index 0, red. The top-left reads red only where the frame covers
  // it, and the background's blue elsewhere.
  for (const auto& c : cases) {
    const std::vector<uint8_t> indices(size_t(c.w) * size_t(c.h), 0);
    CxImage image = Decode(Gif(c.screenW, c.screenH, c.left, c.top, c.w, c.h, false, indices, -1), CXIMAGE_FORMAT_GIF);
    ASSERT_TRUE(image.IsValid()) << c.left << "," << c.top << " " << c.w << "x" << c.h;
    EXPECT_EQ(image.GetWidth(), DWORD(c.screenW));
    EXPECT_EQ(image.GetHeight(), DWORD(c.screenH));
    EXPECT_TRUE(PixelAt(image, 0, c.screenH - 1) == c.topLeft) << c.left << "," << c.top;
  }
}

// An RLE jump or early end and a GIF frame smaller than its screen leave pixels unwritten; they must read
// clear even where the store reuses the memory of a white picture of the same size, freed just before.
TEST(ImageKitDecode, PixelsADecoderSkipsAreClearInReusedMemory) {
  // Before each case a white picture of the same size is decoded and dropped. Its temporary dies
  // at the end of that statement, so its memory is free for the next decode.
  constexpr int Side = 32;
  const std::vector<uint8_t> white(size_t(Side) * Side * 3, 255);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    DWORD format;
  } cases[] = {
      {"RLE8 ending at once", Bmp(Side, Side, 8, 1, SquarePalette, {0, 1}), CXIMAGE_FORMAT_BMP},
      {"RLE4 jumping to the end", Bmp(Side, Side, 4, 2, SquarePalette, {0, 2, Side - 1, Side - 1, 0, 1}),
       CXIMAGE_FORMAT_BMP},
      {"GIF with a one-pixel transparent frame", Gif(Side, Side, 0, 0, 1, 1, false, {4}, 4), CXIMAGE_FORMAT_GIF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Decode(Bmp(Side, Side, 24, 0, {}, white), CXIMAGE_FORMAT_BMP).IsValid());
    CxImage image = Decode(c.bytes, c.format);
    ASSERT_EQ(image.GetWidth(), DWORD(Side));
    int lit = 0;
    for (int y = 0; y < Side; ++y)
      for (int x = 0; x < Side; ++x) {
        const Bgra p = PixelAt(image, x, y);
        // Only colour bytes are counted; alpha is ignored so the transparent GIF frame is judged
        // by colour alone.
        lit += p.b != 0 || p.g != 0 || p.r != 0;
      }
    EXPECT_EQ(lit, 0);
  }
}

TEST(ImageKitDecode, ForgedSizesAreRefusedWithoutAllocating) {
  std::vector<uint8_t> hugeTga = Tga(2, 65535, 65535, 32, 0, {1, 2, 3, 4});
  std::vector<uint8_t> hugeBmp = Bmp(0x7FFFFFFF, 0x7FFFFFFF, 24, 0, {}, {1, 2, 3, 4});
  std::vector<uint8_t> hugeRle = Bmp(16384, 16384, 8, 1, SquarePalette, {0, 1});
  // INT32_MIN has no positive counterpart in 32 bits, so no row count can be taken from its
  // negation.
  std::vector<uint8_t> minBmp = Bmp(2, INT32_MIN, 24, 0, {}, {1, 2, 3, 4});
  std::vector<uint8_t> hugeGif = Gif(2, 2, 0, 0, 2, 2, false, {0, 1, 2, 3}, -1);
  // Bytes 6 to 9 follow the 6-byte signature and hold the logical screen's width and height,
  // little-endian.
  hugeGif[6] = hugeGif[7] = hugeGif[8] = hugeGif[9] = 0xFF;  // logical screen 65535 by 65535
  EXPECT_FALSE(Decode(hugeTga, CXIMAGE_FORMAT_TGA).IsValid());
  EXPECT_FALSE(Decode(hugeBmp, CXIMAGE_FORMAT_BMP).IsValid());
  EXPECT_FALSE(Decode(hugeRle, CXIMAGE_FORMAT_BMP).IsValid());
  EXPECT_FALSE(Decode(minBmp, CXIMAGE_FORMAT_BMP).IsValid());
  EXPECT_FALSE(Decode(hugeGif, CXIMAGE_FORMAT_GIF).IsValid());
}

TEST(ImageKitDecode, DamagedDataGivesAnEmptyImage) {
  struct Sample {
    std::vector<uint8_t> bytes;
    DWORD format;
    // For the GIF, 37 is the 6-byte signature, the 7-byte screen descriptor and the 24-byte
    // palette of 8 entries.
    size_t needed;  // every cut shorter than this must fail; longer cuts must at least not crash
  };
  std::vector<Sample> samples = {
      {Bmp(2, 2, 24, 0, {}, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}), CXIMAGE_FORMAT_BMP, 70},
      {Bmp(2, 2, 8, 1, SquarePalette, {1, 0, 1, 1, 0, 0, 1, 2, 1, 3, 0, 1}), CXIMAGE_FORMAT_BMP, 82},
      {Tga(10, 2, 2, 24, 0, {0x80, 255, 0, 0, 0x80, 255, 255, 255, 0x01, 0, 0, 255, 0, 255, 0}), CXIMAGE_FORMAT_TGA,
       33},
      {Gif(2, 2, 0, 0, 2, 2, false, {0, 1, 2, 3}, -1), CXIMAGE_FORMAT_GIF, 37},  // header and palette
  };
  for (auto& [bytes, format, needed] : samples) {
    ASSERT_LE(needed, bytes.size());
    for (size_t n = 0; n < bytes.size(); ++n) {
      // Every prefix is tried, from empty to one byte short; only those below needed must be
      // refused.
      std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(n));
      const bool valid = Decode(cut, format).IsValid();
      if (n < needed) {
        EXPECT_FALSE(valid) << "format " << format << " cut at " << n;
      }
    }
    EXPECT_TRUE(Decode(bytes, format).IsValid());
  }
  // A fixed, generated byte pattern, so every run feeds the same input to every format id listed,
  // including 0.
  std::vector<uint8_t> noise(300);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = uint8_t(i * 37 + 11);
  for (DWORD format : {1u, 2u, 3u, 4u, 7u, 5u, 0u}) EXPECT_FALSE(Decode(noise, format).IsValid());
  // A null buffer with a nonzero size must give an invalid image.
  EXPECT_FALSE(CxImage(nullptr, 10, CXIMAGE_FORMAT_BMP).IsValid());
}

}  // namespace
