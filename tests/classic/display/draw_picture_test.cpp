// DrawPicture's result: 1 in a window, where nothing is examined; in full screen a DirectDraw result
// code, with a lost surface restored and reported as lost.
#include <ddraw.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "classic/display/surface_handles.h"
#include "classic/program/game_window.h"
#include "game/core/game_globals.h"
#include "platform/testing/testing_hooks.h"
#include "tests/classic/display/classic_display_fixture.h"

namespace {

void TakeMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

HRESULT DrawSpriteCorner() { return DrawPicture(SpriteSurface, BackgroundSurface, 0, 0, 0, 0, 16, 16, false); }

using WindowedDrawTest = ClassicDisplayTest;

TEST_F(WindowedDrawTest, ADrawInAWindowReturnsOne) { EXPECT_EQ(DrawSpriteCorner(), 1); }

class FullScreenDrawTest : public ClassicDisplayTest {
 protected:
  FullScreenDrawTest() { fullScreen = true; }
};

TEST_F(FullScreenDrawTest, ALostSurfaceIsRestoredAndReportedAsLost) {
  EXPECT_EQ(DrawSpriteCorner(), DD_OK);
  test_hooks::SimulateFocusLoss(GameWindow);
  TakeMessages();
  test_hooks::SimulateFocusGain(GameWindow);
  TakeMessages();
  ASSERT_EQ(AsSurface(SpriteSurface)->IsLost(), DDERR_SURFACELOST);
  EXPECT_EQ(DrawSpriteCorner(), DDERR_SURFACELOST);
  // The pictures were rebuilt on the way out, so the next draw succeeds.
  EXPECT_EQ(DrawSpriteCorner(), DD_OK);
}

}  // namespace
