// Pictures drawn through the OpenGL display and read back from the presented frame: opaque and keyed
// copies at known places, mirror flags, blend modes, tint, the fade overlay and a capture redrawn.
#include <gtest/gtest.h>

#include "engine/opengl/graphic_gl.h"
#include "tests/engine/opengl/display_gl_fixture.h"

using namespace display_gl_test;

namespace {

// Tests drawing through the OpenGL display by clearing the frame, drawing pictures at known
// places, presenting, and comparing pixels read back with Rgb, exactly or within a small tolerance
// with Near. Pictures come either from BMP files written by the fixture, with pure blue as the
// transparent key, or from pixel arrays. One case checks each drawing feature: copies against
// keyed blends, mirror flags, the four blend modes and an out-of-range one, tint, fade and zero
// zoom or alpha. A capture of the back buffer must redraw as the very frame it came from.
constexpr uint32_t Blue = 0xFF0000FF, NearBlue = 0xFF0000FE, Red = 0xFFFF0000, Green = 0xFF00FF00, White = 0xFFFFFFFF;

// 4 by 2: the top row holds the key colour and a colour one step from it.
const std::vector<uint32_t> KeyedPicture = {Red, Blue, Green, NearBlue, White, Green, Blue, Red};

class DisplayGLDrawing : public DisplayGLTest {
 protected:
  void LoadKeyed(KGraphicGL& picture) {
    std::vector<char> path = WritePicture("keyed.bmp", 4, 2, KeyedPicture, CXIMAGE_FORMAT_BMP);
    // The key is set before LoadFromFile, and the expectations below rely on it applying to the
    // loaded pixels.
    picture.SetTransparentColor(true, 0, 0, 255);
    ASSERT_TRUE(picture.LoadFromFile(path.data(), true, true));
  }
};

TEST_F(DisplayGLDrawing, CopyRectShowsEveryPixelAndBlendRectLeavesKeyedPixelsOut) {
  KGraphicGL picture;
  LoadKeyed(picture);
  Clear(0.2f, 0.2f, 0.2f);
  picture.CopyRect(0, 0, 4, 2, 10, 20, false, false);
  picture.BlendRect(0, 0, 4, 2, 100, 50, false, false);
  const test_hooks::Frame frame = Present();
  const uint32_t background = Rgb(frame, 0, 0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Alpha is masked off because Rgb compares colour only.
      const uint32_t source = KeyedPicture[size_t(y * 4 + x)] & 0xFFFFFF;
      EXPECT_EQ(Rgb(frame, 10 + x, 20 + y), source) << "copy " << x << "," << y;
      // Only exact 0x0000FF is left out by the blend; NearBlue, one step away, is drawn.
      EXPECT_EQ(Rgb(frame, 100 + x, 50 + y), source == 0x0000FF ? background : source) << "blend " << x << "," << y;
    }
  }
  // Column 14 and row 22 are one past the 4 by 2 copy at (10, 20).
  EXPECT_EQ(Rgb(frame, 14, 20), background) << "nothing right of the copy";
  EXPECT_EQ(Rgb(frame, 10, 22), background) << "nothing below the copy";
}

TEST_F(DisplayGLDrawing, MirrorFlagsExchangeTheSourceEdgesInPlace) {
  KGraphicGL picture;
  LoadKeyed(picture);
  Clear(0, 0, 0);
  // The first flag reverses columns and the second reverses rows; with both set, the picture turns
  // half a turn in place.
  picture.CopyRect(0, 0, 4, 2, 10, 10, true, false);
  picture.CopyRect(0, 0, 4, 2, 20, 10, false, true);
  picture.CopyRect(0, 0, 4, 2, 30, 10, true, true);
  const test_hooks::Frame frame = Present();
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      auto source = [&](int sx, int sy) { return KeyedPicture[size_t(sy * 4 + sx)] & 0xFFFFFF; };
      EXPECT_EQ(Rgb(frame, 10 + x, 10 + y), source(3 - x, y)) << x << "," << y;
      EXPECT_EQ(Rgb(frame, 20 + x, 10 + y), source(x, 1 - y)) << x << "," << y;
      EXPECT_EQ(Rgb(frame, 30 + x, 10 + y), source(3 - x, 1 - y)) << x << "," << y;
    }
  }
}

TEST_F(DisplayGLDrawing, BlendModesCombineAsTheirFactorsSay) {
  // Half-transparent source (100, 200, 40) over (204, 102, 51).
  std::vector<uint32_t> pixels(16 * 16, 0x80000000u | 40u << 16 | 200u << 8 | 100u);
  KGraphicGL picture;
  ASSERT_TRUE(picture.CreateFromPixels(pixels.data(), 16, 16, true));
  const float a = 128 / 255.0f;
  const int src[3] = {100, 200, 40}, dst[3] = {204, 102, 51};
  auto expect = [&](int mode) {
    uint32_t rgb = 0;
    for (int i = 0; i < 3; ++i) {
      const float s = src[i], d = dst[i];
      // Mode 0 adds, 1 mixes by alpha, 2 adds the source unscaled over a dimmed destination, and 3
      // only dims; for example mode 1 red gives 100 times 0.502 plus 204 times 0.498, about 151.8,
      // which rounds to 152.
      float v = mode == 0 ? s * a + d : mode == 1 ? s * a + d * (1 - a) : mode == 2 ? s + d * (1 - a) : d * (1 - a);
      // Values over 255 clamp; the rest round to nearest.
      rgb = rgb << 8 | uint32_t(v > 255 ? 255 : v + 0.5f);
    }
    return rgb;
  };
  KGraphicGL fill;
  // This whole-screen fill is the destination, (204, 102, 51), that each mode blends over.
  fill.FillRect(0, 0, 800, 600, 0.8f, 0.4f, 0.2f, 1);
  for (int mode = 0; mode < 4; ++mode) {
    picture.SetBlendMode(mode);
    picture.BlendRect(0, 0, 16, 16, short(20 + 40 * mode), 30, false, false);
  }
  picture.SetBlendMode(7);  // leaves mode 3
  picture.BlendRect(0, 0, 16, 16, 200, 30, false, false);
  const test_hooks::Frame frame = Present();
  // Each 16-pixel square is sampled at its centre, 8 pixels in from (20 + 40 * mode, 30).
  for (int mode = 0; mode < 4; ++mode) EXPECT_TRUE(Near(Rgb(frame, 28 + 40 * mode, 38), expect(mode), 3)) << mode;
  EXPECT_TRUE(Near(Rgb(frame, 208, 38), expect(3), 3));
}

TEST_F(DisplayGLDrawing, TintColoursBlendedDrawsButNeverCopies) {
  std::vector<uint32_t> pixels(8 * 8, White);
  KGraphicGL tinted, plain;
  ASSERT_TRUE(tinted.CreateFromPixels(pixels.data(), 8, 8, true));
  ASSERT_TRUE(plain.CreateFromPixels(pixels.data(), 8, 8, true));
  Clear(0, 0, 0);
  tinted.SetTint(2, 0.5f, -1, 1);  // stored as (1, 0.5, 0, 1)
  tinted.BlendRect(0, 0, 8, 8, 10, 10, false, false);
  tinted.CopyRect(0, 0, 8, 8, 30, 10, false, false);
  plain.CopyRect(0, 0, 8, 8, 50, 10, false, false);
  tinted.SetTint(1, 1, 1, 1);  // off again
  tinted.BlendRect(0, 0, 8, 8, 70, 10, false, false);
  const test_hooks::Frame frame = Present();
  // White times the tint (1, 0.5, 0) gives 0xFF8000, with 127.5 for green, hence the tolerance.
  EXPECT_TRUE(Near(Rgb(frame, 12, 12), 0xFF8000, 2));
  EXPECT_EQ(Rgb(frame, 32, 12), 0xFFFFFFu);
  // The untinted copy checks that the tint does not carry into the next draw.
  EXPECT_EQ(Rgb(frame, 52, 12), 0xFFFFFFu) << "a copy after a tinted draw of another picture";
  EXPECT_EQ(Rgb(frame, 72, 12), 0xFFFFFFu);
}

TEST_F(DisplayGLDrawing, FadeLevelDarkensThePresentedFrame) {
  struct Case {
    float level;
    uint32_t expected;
  };
  // Level 0.25 gives about 64, 0x40; levels above 1 clamp to full brightness and negative ones to
  // black.
  for (const Case& c : {Case{0.25f, 0x404040}, Case{1.0f, 0xFFFFFF}, Case{1.5f, 0xFFFFFF}, Case{-1, 0x000000}}) {
    Clear(1, 1, 1);
    display_->SetFadeLevel(c.level);
    const test_hooks::Frame frame = Present();
    EXPECT_TRUE(Near(Rgb(frame, 400, 300), c.expected, 2)) << "level " << c.level;
  }
  // Level 1 leaves the frame as drawn.
  display_->SetFadeLevel(1);
}

TEST_F(DisplayGLDrawing, ZeroZoomAndNoAlphaDrawNothing) {
  std::vector<uint32_t> pixels(8 * 8, White);
  KGraphicGL picture;
  ASSERT_TRUE(picture.CreateFromPixels(pixels.data(), 8, 8, true));
  Clear(0, 0, 0);
  // Angle and zoom are both 0 here; the next two draws have zoom 1 with alpha 0 and alpha -0.5.
  picture.CopyRectTransformed(0, 0, 8, 8, 10, 10, 0, 0, false, false);
  picture.BlendRectTransformed(0, 0, 8, 8, 30, 10, 0, 1, 0, false, false, 0, 0);
  picture.BlendRectTransformed(0, 0, 8, 8, 50, 10, 0, 1, -0.5f, false, false, 0, 0);
  picture.BlendRectTransformed(0, 0, 8, 8, 70, 10, 0, 1, 1, false, false, 0, 0);
  const test_hooks::Frame frame = Present();
  EXPECT_EQ(Rgb(frame, 12, 12), 0u);
  EXPECT_EQ(Rgb(frame, 32, 12), 0u);
  EXPECT_EQ(Rgb(frame, 52, 12), 0u);
  EXPECT_EQ(Rgb(frame, 72, 12), 0xFFFFFFu) << "angle 0, zoom 1 draws as BlendRect";
}

TEST_F(DisplayGLDrawing, CaptureOfTheBackBufferRedrawsTheScreenUpright) {
  KGraphicGL picture, capture;
  LoadKeyed(picture);
  Clear(0.1f, 0.3f, 0.5f);
  picture.CopyRect(0, 0, 4, 2, 700, 500, false, false);
  // Static for the same reason as a captureless callback needs: the lambda cannot capture it.
  static int bottomRowCalls;
  bottomRowCalls = 0;
  ASSERT_TRUE(capture.CaptureBackBuffer([](int, int y, int*, int*, int*) { bottomRowCalls += y == 0; }));
  // 800 calls with y 0 means the callback runs once per pixel of that row.
  EXPECT_EQ(bottomRowCalls, 800);
  EXPECT_EQ(capture.GetImageWidth(), 800);
  EXPECT_EQ(capture.GetImageHeight(), 600);
  const test_hooks::Frame original = Present();
  Clear(0, 0, 0);
  display_->ResetView();
  capture.CopyRect(0, 0, 800, 600, 0, 0, false, false);
  const test_hooks::Frame redrawn = Present();
  // The redrawn frame must match pixel for pixel, so the capture is neither flipped nor shifted.
  EXPECT_EQ(redrawn.pixels, original.pixels);
}

}  // namespace
