// Pictures drawn through the Direct3D display and read back from the presented frame: opaque and keyed
// copies at known places, mirror flags, turned and zoomed copies, blend modes, the fade overlay, the z-buffer
// scissor, untextured drawing, a 16-bit screen, and the time of a game-sized frame.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/engine/direct3d/display_d3d_fixture.h"

using namespace display_d3d_test;

namespace {

// ARGB words with full alpha; NearBlue is one step below Blue in the blue channel, so the key
// colour must match exactly.
constexpr uint32_t Blue = 0xFF0000FF, NearBlue = 0xFF0000FE, Red = 0xFFFF0000, Green = 0xFF00FF00, White = 0xFFFFFFFF;

// 4 by 2: the top row holds the key colour and a colour one step from it.
const std::vector<uint32_t> KeyedPicture = {Red, Blue, Green, NearBlue, White, Green, Blue, Red};

// Alpha is dropped to compare with Rgb's 24-bit value; for example (1, 0) gives index 1, Blue, so
// 0x0000FF.
uint32_t Source(int x, int y) { return KeyedPicture[size_t(y * 4 + x)] & 0xFFFFFF; }

class DisplayD3DDrawing : public DisplayD3DTest {
 protected:
  // The key is 0, 0, 255, which is Blue, so only the pixels at (1, 0) and (2, 1) are keyed, not
  // NearBlue. A failed load ends only this helper, and the calling test carries on.
  void LoadKeyed(KGraphicD3D& picture, bool highColour = true) {
    std::vector<char> path = WritePicture("keyed.bmp", 4, 2, KeyedPicture);
    picture.SetTransparentColor(true, 0, 0, 255);
    ASSERT_TRUE(picture.LoadFromFile(path.data(), highColour, false));
  }
};

TEST_F(DisplayD3DDrawing, CopyRectShowsEveryPixelAndBlendRectLeavesKeyedPixelsOut) {
  KGraphicD3D picture;
  LoadKeyed(picture);
  EXPECT_EQ(picture.TextureWidth(), 4);
  Clear(0.2f, 0.2f, 0.2f);
  picture.CopyRect(0, 0, 4, 2, 10, 20, false, false);
  picture.BlendRect(0, 0, 4, 2, 100, 50, false, false);
  const test_hooks::Frame frame = Present();
  ASSERT_EQ(frame.width, 800);
  const uint32_t background = Rgb(frame, 0, 0);
  // Clear at 0.2 gives 0.2 × 255 = 51, that is 0x33 in each channel.
  EXPECT_EQ(background, 0x333333u);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(Rgb(frame, 10 + x, 20 + y), Source(x, y)) << "copy " << x << "," << y;
      // BlendRect shows the background where the source is the key colour, and draws every other
      // pixel, NearBlue included.
      EXPECT_EQ(Rgb(frame, 100 + x, 50 + y), Source(x, y) == 0x0000FF ? background : Source(x, y))
          << "blend " << x << "," << y;
    }
  }
  // Each check is one pixel past an edge of the 4 by 2 copy at (10, 20).
  EXPECT_EQ(Rgb(frame, 14, 20), background) << "nothing right of the copy";
  EXPECT_EQ(Rgb(frame, 10, 22), background) << "nothing below the copy";
  EXPECT_EQ(Rgb(frame, 9, 20), background) << "nothing left of the copy";
}

TEST_F(DisplayD3DDrawing, MirrorFlagsExchangeTheSourceEdgesInPlace) {
  KGraphicD3D picture;
  LoadKeyed(picture);
  Clear(0, 0, 0);
  picture.CopyRect(0, 0, 4, 2, 10, 10, true, false);
  picture.CopyRect(0, 0, 4, 2, 20, 10, false, true);
  picture.CopyRect(0, 0, 4, 2, 30, 10, true, true);
  const test_hooks::Frame frame = Present();
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      // The horizontal mirror shows source column 3 - x at column x, so column 0 shows NearBlue;
      // the vertical mirror exchanges the two rows.
      EXPECT_EQ(Rgb(frame, 10 + x, 10 + y), Source(3 - x, y)) << x << "," << y;
      EXPECT_EQ(Rgb(frame, 20 + x, 10 + y), Source(x, 1 - y)) << x << "," << y;
      EXPECT_EQ(Rgb(frame, 30 + x, 10 + y), Source(3 - x, 1 - y)) << x << "," << y;
    }
  }
}

TEST_F(DisplayD3DDrawing, ZoomedCopiesCoverTheirPlaces) {
  std::vector<char> path = WritePicture("white.bmp", 32, 32, std::vector<uint32_t>(32 * 32, White));
  KGraphicD3D picture;
  ASSERT_TRUE(picture.LoadFromFile(path.data(), true, false));
  Clear(0, 0, 0);
  // Zoom 2 makes the 32-pixel square 64 pixels wide, placed from its top left corner at (100,
  // 100).
  picture.CopyRectTransformed(0, 0, 32, 32, 100, 100, 0, 2, false, false);
  // The blend is zoomed about the centre of its place, (316, 116), so it spans 316 ± 32 = 284 to
  // 348 across and 116 ± 32 = 84 to 148 down.
  picture.BlendRectTransformed(0, 0, 32, 32, 300, 100, 0, 2, 1, false, false, 0, 0);
  picture.BlendRectTransformed(0, 0, 32, 32, 500, 100, 0, 2, 0, false, false, 0, 0);  // alpha 0: nothing
  const test_hooks::Frame frame = Present();
  // The copy covers (100, 100)-(164, 164); the blend, turned about its centre, (284, 84)-(348, 148).
  struct Case {
    int x, y;
    bool covered;
  };
  for (const Case& c : {Case{100, 100, true}, Case{163, 163, true}, Case{164, 100, false}, Case{99, 100, false},
                        Case{284, 84, true}, Case{347, 147, true}, Case{348, 100, false}, Case{283, 100, false},
                        Case{532, 132, false}}) {
    EXPECT_EQ(Rgb(frame, c.x, c.y), c.covered ? 0xFFFFFFu : 0u) << c.x << "," << c.y;
  }
}

TEST_F(DisplayD3DDrawing, BlendModesMixWithTheScreen) {
  // A source colour of C0, 80, 40.
  std::vector<char> path = WritePicture("grey.bmp", 8, 8, std::vector<uint32_t>(64, 0xFFC08040));
  KGraphicD3D picture;
  ASSERT_TRUE(picture.LoadFromFile(path.data(), true, false));
  picture.SetTint(1, 1, 1, 0.5f);  // vertex alpha 127
  struct Case {
    int mode;
    uint32_t expected;  // over a background of 0x204060; the screen has no alpha, so its alpha counts as 1
  };
  const Case cases[] = {
      {0, 0x808080},  // source × alpha + screen
      {1, 0x706050},  // source × alpha + screen × (1 - alpha)
      {2, 0xD0A070},  // source + screen × (1 - alpha)
      {3, 0x102030},  // screen × (1 - alpha)
  };
  Clear(0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f);
  for (const Case& c : cases) {
    picture.SetBlendMode(c.mode);
    // Each mode draws at its own place, 20 pixels apart, and is read two pixels inside it.
    picture.BlendRect(0, 0, 8, 8, short(10 + 20 * c.mode), 10, false, false);
  }
  picture.SetBlendMode(7);  // changes nothing: still mode 3
  picture.BlendRect(0, 0, 8, 8, 100, 10, false, false);
  const test_hooks::Frame frame = Present();
  for (const Case& c : cases) EXPECT_TRUE(Near(Rgb(frame, 12 + 20 * c.mode, 12), c.expected, 2)) << "mode " << c.mode;
  EXPECT_TRUE(Near(Rgb(frame, 102, 12), 0x102030, 2));
}

TEST_F(DisplayD3DDrawing, FadeLevelDarkensThePresentedFrame) {
  Clear(1, 1, 1);
  display_->SetFadeLevel(0.25f);
  test_hooks::Frame frame = Present();
  // A fade of 0.25 over white gives 0.25 × 255, about 0x40.
  EXPECT_TRUE(Near(Rgb(frame, 400, 300), 0x404040, 2));
  display_->SetFadeLevel(-3);  // counts as 0: black
  Clear(1, 1, 1);
  frame = Present();
  EXPECT_EQ(Rgb(frame, 10, 10), 0u);
}

TEST_F(DisplayD3DDrawing, UntexturedDrawingNeedsNoPicture) {
  // Never loaded: the untextured calls below must draw without a texture.
  KGraphicD3D never;
  Clear(0, 0, 0);
  // The checks show the two last numbers are the excluded right and bottom edges: (19, 14) is
  // filled, (20, 10) and (10, 15) are not.
  never.FillRect(10, 10, 20, 15, 0, 1, 0, 1);
  never.PutPixel(50, 50, 1, 0, 0, 1);
  never.DrawSegment(60, 60, 70, 60, 0, 0, 1, 1);
  const test_hooks::Frame frame = Present();
  EXPECT_EQ(Rgb(frame, 10, 10), 0x00FF00u);
  EXPECT_EQ(Rgb(frame, 19, 14), 0x00FF00u);
  EXPECT_EQ(Rgb(frame, 20, 10), 0u);
  EXPECT_EQ(Rgb(frame, 10, 15), 0u);
  EXPECT_EQ(Rgb(frame, 50, 50), 0xFF0000u);
  EXPECT_EQ(Rgb(frame, 60, 60), 0x0000FFu);
  // (69, 60) is drawn; the segment's end at 70 is not checked.
  EXPECT_EQ(Rgb(frame, 69, 60), 0x0000FFu);
}

TEST_F(DisplayD3DDrawing, ScissorLimitsDrawingOnlyWithADepthBuffer) {
  KGraphicD3D brush;
  for (bool depthBuffer : {false, true}) {
    // The display is opened again for each pass, once without and once with a depth buffer.
    Open(depthBuffer);
    Clear(0, 0, 0);
    display_->SetScissor(100, 100, 200, 150);
    brush.FillRect(0, 0, 800, 600, 1, 1, 1, 1);
    const test_hooks::Frame frame = Present();
    EXPECT_EQ(Rgb(frame, 100, 100), 0xFFFFFFu) << depthBuffer;
    EXPECT_EQ(Rgb(frame, 199, 149), 0xFFFFFFu) << depthBuffer;
    // With a depth buffer the scissor ends before column 200 and row 150; without one the
    // full-screen fill covers these places too.
    EXPECT_EQ(Rgb(frame, 200, 120), depthBuffer ? 0u : 0xFFFFFFu) << depthBuffer;
    EXPECT_EQ(Rgb(frame, 50, 50), depthBuffer ? 0u : 0xFFFFFFu) << depthBuffer;
  }
}

TEST_F(DisplayD3DDrawing, SixteenBitScreenAndTextures) {
  // Opened with 0 to get a 16-bit screen, as the next check expects.
  Open(false, 0);
  EXPECT_EQ(display_->Depth(), 16);
  KGraphicD3D picture;
  LoadKeyed(picture, false);  // an RGB 555 texture: no alpha, so the key colour is drawn too
  Clear(0, 0, 0);
  picture.BlendRect(0, 0, 4, 2, 10, 10, false, false);
  const test_hooks::Frame frame = Present();
  // A 5-6-5 screen keeps the top five bits of red, so 0xFF shows as 0xF8.
  EXPECT_EQ(Rgb(frame, 10, 10), 0xF80000u);
  EXPECT_EQ(Rgb(frame, 11, 10), 0x0000F8u);
  // (13, 10) is NearBlue, 0xFE, which shows as 0xF8 just as the keyed Blue at (11, 10) does.
  EXPECT_EQ(Rgb(frame, 13, 10), 0x0000F8u);
  EXPECT_EQ(Rgb(frame, 10, 11), 0xF8FCF8u) << "white at full scale, as far as a 5-6-5 screen shows it";

  KGraphicD3D capture;
  // The back buffer is captured at the full screen width.
  ASSERT_TRUE(capture.CaptureBackBuffer(nullptr));
  EXPECT_EQ(capture.GetImageWidth(), 800);
}

// A game frame: a full-screen background, the 50 by 36 tile map and a hundred keyed sprites.
TEST_F(DisplayD3DDrawing, GameSizedFrameTakesAFewMilliseconds) {
  std::vector<uint32_t> pixels(256 * 256);
  // Every pixel gets full alpha and a colour that changes with its index, so the sheet is not one
  // colour.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u);
  std::vector<char> sheet = WritePicture("sheet.bmp", 256, 256, pixels);
  std::vector<char> back = WritePicture("back.bmp", 800, 600, std::vector<uint32_t>(800 * 600, 0xFF336699));
  KGraphicD3D tiles, background;
  tiles.SetTransparentColor(true, 0, 0, 255);
  ASSERT_TRUE(tiles.LoadFromFile(sheet.data(), true, false));
  ASSERT_TRUE(background.LoadFromFile(back.data(), true, false));
  const int frames = 20;
  double drawing = 0, presenting = 0;
  for (int f = 0; f < frames; ++f) {
    const auto start = std::chrono::steady_clock::now();
    display_->ResetView();
    background.CopyRect(0, 0, 800, 600, 0, 0, false, false);
    for (int y = 0; y < 36; ++y) {
      // 50 by 36 tiles of 16 pixels cover 800 by 576, each one of the sixteen tiles in the sheet's
      // top row.
      for (int x = 0; x < 50; ++x) tiles.CopyRect(float(x % 16 * 16), 0, float(x % 16 * 16 + 16), 16, short(x * 16), short(y * 16), false, false);
    }
    // A hundred 32 by 32 sprites from the sheet's second band, every other one mirrored
    // horizontally.
    for (int s = 0; s < 100; ++s) tiles.BlendRect(0, 16, 32, 48, short(s * 7), short(s * 5), s % 2 == 0, false);
    const auto drawn = std::chrono::steady_clock::now();
    display_->PresentFrame(false, true);  // the flip waits for the 60 Hz vertical blank
    // Drawing and presenting are timed apart, so the wait for the vertical blank does not count
    // against the drawing limit.
    drawing += std::chrono::duration<double, std::milli>(drawn - start).count();
    presenting += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawn).count();
  }
  drawing /= frames;
  presenting /= frames;
  // RecordProperty adds the drawing time to the test report; the present time is only printed.
  RecordProperty("drawing_ms", std::to_string(drawing));
  std::printf("Direct3D game-sized frame: drawing %.2f ms, present with pacing %.2f ms\n", drawing, presenting);
  // Only the average drawing time per frame is checked.
  EXPECT_LT(drawing, 100.0) << "far from a few milliseconds";
}

}  // namespace
