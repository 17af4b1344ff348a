// Loading OpenGL pictures: file names and extensions, colour keys by value and by position, image
// alpha, masks, caller's pixels and releasing, each checked on the presented frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/opengl/graphic_gl.h"
#include "tests/engine/opengl/display_gl_fixture.h"

using namespace display_gl_test;

namespace {

constexpr uint32_t Blue = 0xFF0000FF, Red = 0xFFFF0000, Green = 0xFF00FF00, White = 0xFFFFFFFF;
// Written top row first: red, blue on top, green, white below; drawn at (10, 10) red lands at (10,
// 10), blue at (11, 10), green at (10, 11) and white at (11, 11).
const std::vector<uint32_t> Square = {Red, Blue, Green, White};  // 2 by 2

// A 1 by 1 GIF: a two-colour palette (white, black) and the pixel of index 1.
const uint8_t BlackDotGif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 255,  255,  255, 0,  0,
                               0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x4C, 0x01, 0,   ';'};

class GraphicGLLoading : public DisplayGLTest {
 protected:
  // Writes the bytes unchanged under the scratch folder and returns the Windows name in a buffer
  // the loader may rewrite.
  std::vector<char> WriteBytes(const std::string& name, const void* data, size_t size) {
    std::ofstream(folder_ + "/" + name, std::ios::binary).write(static_cast<const char*>(data), std::streamsize(size));
    return Writable(WindowsPath(name));
  }
  std::vector<uint8_t> Bytes(const std::string& name) {
    std::ifstream in(folder_ + "/" + name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

TEST(GraphicGLTextures, SideIsThePowerOfTwoFromFourThatHoldsTheImage) {
  // The side is the smallest power of two, never under 4, that holds the larger dimension: 257 by
  // 3 needs 512, 640 by 480 needs 1024, and 0 by 0 still gets 4.
  const int cases[][3] = {{1, 1, 4}, {0, 0, 4}, {256, 256, 256}, {256, 100, 256}, {257, 3, 512}, {640, 480, 1024}};
  for (const auto& c : cases) EXPECT_EQ(KGraphicGL::TextureSide(c[0], c[1]), c[2]) << c[0] << "x" << c[1];
}

TEST_F(GraphicGLLoading, FileNamesChooseTheDecoderByTheLastMatchingExtensionTest) {
  WritePicture("square.png", 2, 2, Square, CXIMAGE_FORMAT_PNG);
  const std::vector<uint8_t> png = Bytes("square.png");
  // A folder named holder.png puts ".png" in the path before the final ".bmp" of the file inside
  // it.
  ASSERT_EQ(mkdir((folder_ + "/holder.png").c_str(), 0755), 0);
  struct Case {
    std::vector<char> path;
    bool loads;
    float width;
  };
  std::vector<Case> cases = {
      {WritePicture("UPPER.BMP", 2, 2, Square, CXIMAGE_FORMAT_BMP), true, 2},
      {WriteBytes("dot.gif", BlackDotGif, sizeof BlackDotGif), true, 1},
      {WriteBytes("holder.png/inside.bmp", png.data(), png.size()), true, 2},
      {WriteBytes("square.bmp.png", png.data(), png.size()), true, 2},
      {WriteBytes("empty.bmp", "", 0), false, 0},
      {WriteBytes("square.xyz", png.data(), png.size()), false, 0},
      {WriteBytes("damaged.bmp", "BM not a bitmap", 15), true, 0},
  };
  for (Case& c : cases) {
    // The name is copied before loading, because the OpenGL loader lowers the buffer in place.
    const std::string name(c.path.data());
    KGraphicGL picture;
    // An empty file and an unknown extension fail, while damaged.bmp is expected to load with
    // width 0.
    EXPECT_EQ(picture.LoadFromFile(c.path.data(), true, true), c.loads) << name;
    EXPECT_EQ(picture.GetImageWidth(), c.width) << name;
  }
  EXPECT_EQ(std::string(cases[0].path.data()).find("upper.bmp") != std::string::npos, true)
      << "the OpenGL reader lowers the caller's name";

  KGraphicGL fromMemory;
  // The same GIF bytes that load from a file are refused from memory.
  EXPECT_FALSE(fromMemory.LoadFromMemory("dot.gif", BlackDotGif, sizeof BlackDotGif, true, true));
  EXPECT_TRUE(fromMemory.LoadFromMemory("x.png", png.data(), uint32_t(png.size()), true, true));
  EXPECT_EQ(fromMemory.GetImageWidth(), 2);
  // Null data with a non-zero size fails and leaves the width that the previous successful load
  // set back at 0.
  EXPECT_FALSE(fromMemory.LoadFromMemory("x.png", nullptr, 10, true, true));
  EXPECT_EQ(fromMemory.GetImageWidth(), 0) << "a failed load leaves the picture empty";
}

TEST_F(GraphicGLLoading, TheKeyByValueByPositionAndWithoutAlpha) {
  std::vector<char> path = WritePicture("square.bmp", 2, 2, Square, CXIMAGE_FORMAT_BMP);
  KGraphicGL keyed, opaque, byPosition, keptKey, keyedLater;
  keyed.SetTransparentColor(true, 0, 0, 255);
  ASSERT_TRUE(keyed.LoadFromFile(path.data(), true, true));
  opaque.SetTransparentColor(true, 0, 0, 255);
  ASSERT_TRUE(opaque.LoadFromFile(path.data(), true, false));
  ASSERT_TRUE(byPosition.LoadSpriteSurface(path.data(), 0, 0));  // the top-left pixel, red
  keptKey.SetTransparentColor(true, 0, 255, 0);
  ASSERT_TRUE(keptKey.LoadSpriteSurface(path.data(), -1, 0));  // no position: the green key stays
  ASSERT_TRUE(keyedLater.LoadFromFile(path.data(), true, true));
  keyedLater.SetTransparentColor(true, 0, 0, 255);  // after the load: no effect

  Clear(0, 0, 0);
  keyed.BlendRect(0, 0, 2, 2, 10, 10, false, false);
  opaque.BlendRect(0, 0, 2, 2, 20, 10, false, false);
  byPosition.DrawSpriteKeyed(0, 0, 2, 2, 30, 10);
  keptKey.DrawSpriteKeyed(0, 0, 2, 2, 40, 10);
  keyedLater.BlendRect(0, 0, 2, 2, 50, 10, false, false);
  // Each picture is drawn ten pixels apart, so with Square's layout x + 1 on row 10 is the blue
  // pixel and x on row 11 is the green one.
  const test_hooks::Frame frame = Present();
  EXPECT_EQ(Rgb(frame, 11, 10), 0u) << "pure blue left out";
  // Loading without alpha ignores the blue key set before the load.
  EXPECT_EQ(Rgb(frame, 21, 10), 0x0000FFu) << "without alpha the key still shows";
  EXPECT_EQ(Rgb(frame, 30, 10), 0u) << "red taken from (0, 0)";
  EXPECT_EQ(Rgb(frame, 31, 10), 0x0000FFu);
  EXPECT_EQ(Rgb(frame, 40, 11), 0u) << "green kept as key";
  EXPECT_EQ(Rgb(frame, 51, 10), 0x0000FFu);
}

TEST_F(GraphicGLLoading, ImageAlphaAndMasksBlend) {
  const std::vector<uint32_t> half(4, 0x80FFFFFFu);
  std::vector<char> alphaPng = WritePicture("half.png", 2, 2, half, CXIMAGE_FORMAT_PNG);
  std::vector<char> colour = WritePicture("colour.bmp", 2, 2, std::vector<uint32_t>(4, White), CXIMAGE_FORMAT_BMP);
  std::vector<char> whiteMask = WritePicture("white.bmp", 2, 2, std::vector<uint32_t>(4, White), CXIMAGE_FORMAT_BMP);
  std::vector<char> blackMask =
      WritePicture("black.bmp", 2, 2, std::vector<uint32_t>(4, 0xFF000000u), CXIMAGE_FORMAT_BMP);
  // Each LoadWithMask call gets its own copy of the colour name, as the loader may rewrite the
  // buffer it is given.
  std::vector<char> colour2 = colour;
  KGraphicGL withAlpha, masked, hidden;
  ASSERT_TRUE(withAlpha.LoadFromFile(alphaPng.data(), true, true));
  ASSERT_TRUE(masked.LoadWithMask(colour.data(), whiteMask.data(), true));
  ASSERT_TRUE(hidden.LoadWithMask(colour2.data(), blackMask.data(), true));
  Clear(0, 0, 0);
  withAlpha.BlendRect(0, 0, 2, 2, 10, 10, false, false);
  masked.BlendRect(0, 0, 2, 2, 20, 10, false, false);
  hidden.BlendRect(0, 0, 2, 2, 30, 10, false, false);
  const test_hooks::Frame frame = Present();
  // Alpha 0x80 white over black gives about 0x80 in each channel; the tolerance of 2 allows for
  // rounding in the blend.
  EXPECT_TRUE(Near(Rgb(frame, 10, 10), 0x808080, 2));
  EXPECT_EQ(Rgb(frame, 20, 10), 0xFFFFFFu);
  EXPECT_EQ(Rgb(frame, 30, 10), 0u);
}

TEST_F(GraphicGLLoading, CallersPixelsAreKeyedInPlaceAndSentAgainOnRequest) {
  // The lowest byte is red, so 0xFF0000FF shows as red and 0xFF00FF00 as green.
  std::vector<uint32_t> pixels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};  // red in the lowest byte
  KGraphicGL picture;
  picture.SetTransparentColor(true, 0, 255, 0);
  // A null array or a zero width is refused.
  EXPECT_FALSE(picture.CreateFromPixels(nullptr, 2, 2, true));
  EXPECT_FALSE(picture.CreateFromPixels(pixels.data(), 0, 2, true));
  ASSERT_TRUE(picture.CreateFromPixels(pixels.data(), 2, 2, true));
  // Keying rewrites the green pixel to 0 in the caller's own array during creation.
  EXPECT_EQ(pixels[1], 0u) << "the key colour became transparent black in the caller's array";
  pixels[0] = 0xFF00FF00u;  // later change, not keyed again
  // ReuploadPixels sends the array as it now stands and does not key it again, so the new green
  // pixel at (10, 10) shows.
  picture.ReuploadPixels();
  Clear(0, 0, 0);
  picture.BlendRect(0, 0, 2, 2, 10, 10, false, false);
  const test_hooks::Frame frame = Present();
  EXPECT_EQ(Rgb(frame, 10, 10), 0x00FF00u);
  EXPECT_EQ(Rgb(frame, 11, 10), 0u);
  EXPECT_EQ(Rgb(frame, 10, 11), 0xFF0000u);
  picture.Release();
  // A second Release is harmless and leaves the picture empty.
  picture.Release();
  EXPECT_EQ(picture.GetImageWidth(), 0);
}

}  // namespace
