// The blocking curtains: closing leaves the shut panels in the background and fades the music at a
// stage end; opening holds the panels 1.5 s and leaves the new picture; neither runs unless pending.
#include <gtest/gtest.h>

#include "classic/display/ddraw_display.h"
#include "classic/display/surface_handles.h"
#include "classic/program/frame_time.h"
#include "classic/sound/sound_ops.h"
#include "classic/transitions/blocking_curtains.h"
#include "game/core/game_globals.h"
#include "game/stage/tile_map.h"
#include "tests/classic/display/classic_display_fixture.h"

namespace {

using BlockingCurtainsTest = ClassicDisplayTest;

PictureHandle Panel(const char* name) { return LoadPicture(nullptr, DataPath(name), ScreenWidth, 300); }

TEST_F(BlockingCurtainsTest, CloseRunsOnlyWhenPendingAndLeavesTheShutPanels) {
  const uint32_t titlePixel = PixelAt(BackgroundSurface, 400, 100);
  CloseCurtain();
  EXPECT_EQ(FrameCount, 0u) << "no frame without a pending curtain";
  EXPECT_EQ(PixelAt(BackgroundSurface, 400, 100), titlePixel);

  GameState = StateStageCleared;
  MusicFadeLevel = 50.0f;
  CurtainPending = 1;
  CloseCurtain();
  EXPECT_EQ(CurtainPending, 0);
  PictureHandle top = Panel("gfx\\panel1.bmp");
  PictureHandle bottom = Panel("gfx\\panel2.bmp");
  for (int y : {0, 150, 299}) EXPECT_EQ(PixelAt(BackgroundSurface, 400, y), PixelAt(top, 400, y)) << y;
  for (int y : {300, 450, 599}) EXPECT_EQ(PixelAt(BackgroundSurface, 400, y), PixelAt(bottom, 400, y - 300)) << y;
  DeletePicture(top);
  DeletePicture(bottom);
  // Fifty passes of at least 6 ms each fade at least 36 of the 50 volume units.
  EXPECT_LE(MusicFadeLevel, 14.0f);
}

TEST_F(BlockingCurtainsTest, OpenHoldsThePanelsThenLeavesTheStagePicture) {
  LoadEpisodePictures(2);
  IDirectDrawSurface* stage = AsSurface(EpisodeBackgroundSurface);
  ASSERT_NE(stage, nullptr);
  CurtainPending = 1;
  const int start = ClockMs();
  OpenCurtain(stage);
  EXPECT_GE(ClockMs() - start, 1500);
  EXPECT_EQ(CurtainPending, 0);
  for (int y : {0, 200, 300, 599}) {
    EXPECT_EQ(PixelAt(BackgroundSurface, 123, y), PixelAt(EpisodeBackgroundSurface, 123, y)) << y;
  }
}

}  // namespace
