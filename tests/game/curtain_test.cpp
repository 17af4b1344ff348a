// The panel curtain's cycle: frame counts, the one closed frame, the drawn rows and a missing panel.
#include "curtain.h"
#include "game_globals.h"
#include "game_test.h"

namespace {

class CurtainTest : public GameTest {
 protected:
  // Runs UpdateCurtain until the phase differs from `phase`; returns the frames it took.
  int FramesWhile(int phase) {
    // The cap of 10000 makes a phase that never changes return a large count instead of hanging
    // the test.
    int frames = 0;
    while (PanelCurtain.CurtainPhase == phase && frames < 10000) {
      UpdateCurtain();
      ++frames;
    }
    return frames;
  }
};

// At 16 ms a frame, closing takes 50 updates to reach position 300, the panels' height. The 2000
// ms hold takes 126 updates with one closed frame, and opening takes 38.
TEST_F(CurtainTest, CycleCloses50FramesHoldsAndOpens38FramesWithOneClosedFrame) {
  FrameTime = 16.0f;
  StartCurtain();
  // The two panels are loaded at 800 x 300 and stay loaded until the update after opening ends.
  EXPECT_EQ(platform.LivePictureNames(), (std::vector<std::string>{"panel1.bmp", "panel2.bmp"}));
  EXPECT_EQ(platform.pictureLoads[0].width, 800);
  EXPECT_EQ(platform.pictureLoads[0].height, 300);
  EXPECT_FALSE(IsCurtainOpen());

  EXPECT_EQ(FramesWhile(CurtainClosing), 50);
  EXPECT_EQ(PanelCurtain.CurtainPosition, 300);
  // 2000 ms at 16 ms a frame is 125 frames to reach 0, then one frame that starts the opening.
  int closedFrames = 0, frames = 0;
  while (PanelCurtain.CurtainPhase == CurtainHolding) {
    UpdateCurtain();
    ++frames;
    EXPECT_FALSE(IsCurtainOpen());
    if (IsCurtainClosed()) ++closedFrames;
  }
  EXPECT_EQ(frames, 126);
  EXPECT_EQ(closedFrames, 1);
  EXPECT_TRUE(IsCurtainClosed());
  EXPECT_EQ(FramesWhile(CurtainOpening), 38);
  EXPECT_FALSE(IsCurtainClosed());
  EXPECT_TRUE(IsCurtainOpen());
  EXPECT_EQ(platform.LivePictureNames().size(), 2u);

  // The next update frees the panels and draws nothing; later ones do nothing.
  const size_t drawsBefore = platform.draws.size();
  // The first update after opening frees both panels. The second checks that an idle curtain
  // neither draws nor reloads.
  UpdateCurtain();
  UpdateCurtain();
  EXPECT_TRUE(platform.LivePictureNames().empty());
  EXPECT_EQ(platform.draws.size(), drawsBefore);
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainIdle);
}

// After one update, each panel shows its 6 rows nearest the seam: the top panel's source rows 294
// to 299 at the top of the screen, the bottom panel's rows 0 to 5 at y 594.
TEST_F(CurtainTest, PanelsSlideInWithTheirInnerEdgesFirst) {
  StartCurtain();
  UpdateCurtain();
  ASSERT_EQ(platform.draws.size(), 2u);
  const DrawCall& top = platform.draws[0];
  const DrawCall& bottom = platform.draws[1];
  EXPECT_EQ(top.sourceName, "panel1.bmp");
  EXPECT_EQ(std::make_tuple(top.sourceX, top.sourceY, top.destX, top.destY, top.width, top.height, top.keyed),
            std::make_tuple(0, 294, 0, 0, 800, 6, false));
  EXPECT_EQ(bottom.sourceName, "panel2.bmp");
  EXPECT_EQ(std::make_tuple(bottom.sourceY, bottom.destY, bottom.height), std::make_tuple(0, 594, 6));
}

// A 1500 ms frame leaves 500 of the 2000 ms hold. The next one clamps the timer to 0 and stays in
// the hold, and the closed frame comes only on the update after that.
TEST_F(CurtainTest, AFrameLongerThanTheRestOfTheHoldEndsItAtZero) {
  StartCurtain();
  FramesWhile(CurtainClosing);
  FrameTime = 1500.0f;
  UpdateCurtain();
  EXPECT_EQ(PanelCurtain.CurtainHoldTimer, 500.0f);
  UpdateCurtain();
  EXPECT_EQ(PanelCurtain.CurtainHoldTimer, 0.0f);
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainHolding);
  UpdateCurtain();
  EXPECT_TRUE(IsCurtainClosed());
}

// A second start resets position and phase but loads nothing more: two loads in all.
TEST_F(CurtainTest, StartingAgainRestartsFromOpenWithoutReloading) {
  StartCurtain();
  for (int i = 0; i < 10; ++i) UpdateCurtain();
  StartCurtain();
  EXPECT_EQ(PanelCurtain.CurtainPosition, 0);
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainClosing);
  EXPECT_EQ(platform.pictureLoads.size(), 2u);
}

// Before any start the curtain counts as open. With one panel failing to load, updates leave it
// closing at position 0, drawing nothing and not open.
TEST_F(CurtainTest, WithoutPanelsNothingMovesOrDraws) {
  UpdateCurtain();  // before any start
  EXPECT_TRUE(platform.draws.empty());
  EXPECT_TRUE(IsCurtainOpen());

  platform.FailPictureLoad("panel2.bmp");
  StartCurtain();
  for (int i = 0; i < 100; ++i) UpdateCurtain();
  EXPECT_TRUE(platform.draws.empty());
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainClosing);
  EXPECT_EQ(PanelCurtain.CurtainPosition, 0);
  EXPECT_FALSE(IsCurtainOpen());
}

}  // namespace
