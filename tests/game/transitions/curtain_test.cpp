// The panel curtain's cycle (frame counts, the one closed frame, the drawn rows, a missing panel) and
// the spiral ring around the player.
#include <cmath>

#include "game/core/game_globals.h"
#include "game/objects/object_list.h"
#include "game/sound/sound_table.h"
#include "game/transitions/curtain.h"
#include "game/transitions/spiral.h"
#include "tests/support/game_test.h"

namespace {

class CurtainTest : public GameTest {
 protected:
  // Runs UpdateCurtain until the phase differs from `phase`; returns the frames it took.
  int FramesWhile(int phase) {
    int frames = 0;
    while (PanelCurtain.CurtainPhase == phase && frames < 10000) {
      UpdateCurtain();
      ++frames;
    }
    return frames;
  }
};

TEST_F(CurtainTest, CycleCloses50FramesHoldsAndOpens38FramesWithOneClosedFrame) {
  FrameTime = 16.0f;
  StartCurtain();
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
  UpdateCurtain();
  UpdateCurtain();
  EXPECT_TRUE(platform.LivePictureNames().empty());
  EXPECT_EQ(platform.draws.size(), drawsBefore);
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainIdle);
}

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

TEST_F(CurtainTest, StartingAgainRestartsFromOpenWithoutReloading) {
  StartCurtain();
  for (int i = 0; i < 10; ++i) UpdateCurtain();
  StartCurtain();
  EXPECT_EQ(PanelCurtain.CurtainPosition, 0);
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainClosing);
  EXPECT_EQ(platform.pictureLoads.size(), 2u);
}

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

class SpiralTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SpriteSurface = LoadPicture(nullptr, "sprites.bmp", 0, 0);
    EffectsVolume = 100;
  }
  int Teleports() const {
    int count = 0;
    for (const SoundCall& s : platform.sounds) count += s.op == SoundOp::PlayEffect && s.id == SfxTeleport;
    return count;
  }
  // A ring is fourteen sprites 0.45 rad apart on the circle around the centre, the first at t * 0.0015 rad
  // (x along the sine, y along the cosine); each position is cut to whole pixels, so it lies within a
  // pixel on each axis of the exact point.
  static void ExpectRing(const std::vector<std::pair<int, int>>& points, float t, double cx, double cy, double radius) {
    ASSERT_EQ(points.size(), 14u);
    for (size_t k = 0; k < points.size(); ++k) {
      const double angle = t * 0.0015 + 0.45 * double(k);
      EXPECT_NEAR(points[k].first, cx + std::sin(angle) * radius, 1.0) << "sprite " << k;
      EXPECT_NEAR(points[k].second, cy + std::cos(angle) * radius, 1.0) << "sprite " << k;
    }
  }
  std::vector<std::pair<int, int>> Drawn() const {
    std::vector<std::pair<int, int>> points;
    for (const DrawCall& d : platform.draws) {
      EXPECT_EQ(std::make_tuple(d.sourceX, d.sourceY, d.width, d.height, d.keyed), std::make_tuple(1, 277, 16, 16, true));
      points.push_back({d.destX, d.destY});
    }
    return points;
  }
};

TEST_F(SpiralTest, NothingWithoutAPlayer) {
  DrawSpiral(true);
  DrawSpiral(false);
  EXPECT_TRUE(platform.draws.empty());
  EXPECT_TRUE(platform.sounds.empty());
}

TEST_F(SpiralTest, InwardsFliesFromTheCentreOntoThePlayerWhoThenAppearsOnce) {
  GameObject* player = CreateObject(ObjPlayer, 100, 200);
  IntroTimer = 2500.0f;
  DrawSpiral(true);
  ExpectRing(Drawn(), 2500.0f, 400, 300, 250);
  // At 3.75 rad on a 250 radius round (400, 300): the first two sprites, cut to whole pixels.
  EXPECT_EQ(Drawn()[0], std::make_pair(257, 94));
  EXPECT_EQ(Drawn()[1], std::make_pair(182, 177));
  platform.draws.clear();
  IntroTimer = 1500.0f;  // halfway: p 0.5, radius 150
  DrawSpiral(true);
  ExpectRing(Drawn(), 1500.0f, 250, 250, 150);
  EXPECT_NE(player->dir, 9);
  EXPECT_EQ(Teleports(), 0);
  platform.draws.clear();
  IntroTimer = 100.0f;  // past the player: radius at least 30
  DrawSpiral(true);
  DrawSpiral(true);
  EXPECT_EQ(player->dir, 9);
  EXPECT_EQ(Teleports(), 1);
  const std::vector<std::pair<int, int>> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 28u);
  ExpectRing({drawn.begin(), drawn.begin() + 14}, 100.0f, 100, 200, 30);
  EXPECT_TRUE(std::equal(drawn.begin(), drawn.begin() + 14, drawn.begin() + 14));  // the same ring twice
}

TEST_F(SpiralTest, OutwardsGrowsFromThePlayerAndSoundsWhileTheRadiusIsHeldAtThirty) {
  CreateObject(ObjPlayer, 300, 100);
  StageEndTimer = 2500.0f;
  DrawSpiral(false);
  ExpectRing(Drawn(), 2500.0f, 300, 100, 30);
  StageEndTimer = 2300.0f;
  DrawSpiral(false);
  EXPECT_EQ(Teleports(), 2);  // every frame of the first 300 ms
  platform.draws.clear();
  StageEndTimer = 1000.0f;
  DrawSpiral(false);
  ExpectRing(Drawn(), 1000.0f, 300, 100, 150);
  EXPECT_EQ(Teleports(), 2);
}

}  // namespace
