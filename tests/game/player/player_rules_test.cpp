// The player's rules: the pick-up table, contacts in one frame, the door and skip keys, moves on
// floors, ladders and ropes, the stage clock, the pause key, the popup and the death.
#include <limits>

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/drawing/score_popup.h"
#include "game/objects/object_list.h"
#include "game/player/player_rules.h"
#include "game/sound/sound_table.h"
#include "game/stage/stage_clock.h"
#include "game/states/pause.h"
#include "tests/support/game_test.h"
#include "tests/support/play_harness.h"

namespace {

// The player starts at (80, 304) on the floor of row 20. A ladder in column 10 (x 160) climbs from
// the floor to row 15 under a ceiling on row 14; a rope hangs on row 17 (y 272) over x 320..431.
StagePicture FloorStage() {
  return PictureFrom(14, {
                             "..........66",
                             "..........2",
                             "..........2",
                             "..........2.........7777777",
                             "..........2",
                             ".....1....2",
                             "66666666666666666666666666666666666666666666666666",
                         });
}

// Each test starts play on FloorStage. One move call shifts the player 1.2 pixels here (80 to
// 78.8), which sets the sizes of the expected positions below.
class PlayerRulesTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    StartPlay(FloorStage(), PlaySetup{10.0f});
  }
  // Puts a new object on the player's row, dx pixels to the side, so that it touches the player in
  // the next UpdatePlayer call.
  GameObject* AtPlayer(ObjectType type, int dx = 0) {
    return CreateObject(type, static_cast<int>(Player()->x) + dx, static_cast<int>(Player()->y));
  }
  void PutPlayer(float x, float y) {
    Player()->x = x;
    Player()->y = y;
  }
};

// One row of the pick-up table. Score is absolute, lives and seconds are added to the starting 5
// lives and 100 seconds, and removed says whether the object leaves the list.
struct PickUpCase {
  ObjectType type;
  int32_t score, lives;
  float seconds;
  int effect;
  int32_t popup;  // 0: no popup
  bool removed;
};

class PickUpTableTest : public PlayerRulesTest, public ::testing::WithParamInterface<PickUpCase> {};

// GoldCount starts at 2 so that one gold does not open the door. Each type must play its effect
// exactly once. The spring is the one type that is kept: it is triggered on frame 1 and throws the
// player up at vy −5.
TEST_P(PickUpTableTest, EachObjectInContactHasItsEffects) {
  const PickUpCase& c = GetParam();
  GoldCount = 2;
  GameObject* object = AtPlayer(c.type, 6);
  UpdatePlayer(0);
  EXPECT_EQ(Score, c.score);
  EXPECT_EQ(Lives, 5 + c.lives);
  EXPECT_FLOAT_EQ(StageTime, 100.0f + c.seconds);
  EXPECT_EQ(TimesPlayed(c.effect), 1);
  EXPECT_EQ(PopupTimer, c.popup ? PopupDuration : 0.0f);
  if (c.popup) {
    EXPECT_EQ(PopupValue, c.popup);
  }
  EXPECT_EQ(FindObject(c.type, 1) == nullptr, c.removed);
  if (c.type == ObjSpring) {
    EXPECT_TRUE(object->triggered);
    EXPECT_EQ(object->frame, 1);
    EXPECT_FLOAT_EQ(Player()->vy, -5.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PlayerRules, PickUpTableTest,
    ::testing::Values(PickUpCase{ObjGold, 10, 0, 0, SfxGold, 10, true},
                      PickUpCase{ObjBonus100, 100, 0, 0, SfxBonusPoints, 100, true},
                      PickUpCase{ObjBonus150, 150, 0, 0, SfxBonusPoints, 150, true},
                      PickUpCase{ObjBonus200, 200, 0, 0, SfxBonusPoints, 200, true},
                      PickUpCase{ObjBonus250, 250, 0, 0, SfxBonusPoints, 250, true},
                      PickUpCase{ObjBonus500, 500, 0, 0, SfxBonusPoints, 500, true},
                      PickUpCase{ObjExtraLife, 0, 1, 0, SfxExtraLife, ExtraLifePopup, true},
                      PickUpCase{ObjClock, 0, 0, 30, SfxBonusPoints, 0, true},
                      PickUpCase{ObjSpring, 0, 0, 0, SfxPlayerBounce, 0, false}));

// The last gold opens the door and plays SfxOpenDoor. Both pick-ups score, 200 + 10 = 210. The
// bonus is newer and is handled first, so the popup ends on the gold's 10.
TEST_F(PlayerRulesTest, TwoPickUpsInOneFrameBothCountAndThePopupShowsTheLastHandled) {
  GoldCount = 1;
  CreateObject(ObjExitDoor, 600, 304);
  AtPlayer(ObjGold, 3);
  AtPlayer(ObjBonus200, -3);  // newest: handled first
  UpdatePlayer(0);
  EXPECT_EQ(Score, 210);
  EXPECT_EQ(PopupValue, 10);
  EXPECT_EQ(GoldCount, 0);
  EXPECT_TRUE(DoorOpen);
  EXPECT_EQ(TimesPlayed(SfxOpenDoor), 1);
  EXPECT_EQ(harness->ObjectsOf("Gold").size() + harness->ObjectsOf("Bonus200").size(), 0u);
}

// Adding 10 and 500 to the largest int32_t leaves the score at the largest value instead of
// wrapping to a negative one.
TEST_F(PlayerRulesTest, PickUpsHoldTheScoreAtItsMaximum) {
  // Reached by the time bonus of a huge stage time; the next stage's pick-ups must not wrap it.
  Score = std::numeric_limits<int32_t>::max();
  GoldCount = 2;
  AtPlayer(ObjGold, 3);
  AtPlayer(ObjBonus500, -3);
  UpdatePlayer(0);
  EXPECT_EQ(Score, std::numeric_limits<int32_t>::max());
}

// With the door open, touching gold neither scores nor removes it.
TEST_F(PlayerRulesTest, GoldIsLeftAloneOnceTheDoorIsOpen) {
  DoorOpen = true;
  AtPlayer(ObjGold);
  UpdatePlayer(0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(harness->ObjectsOf("Gold").size(), 1u);
}

// The gold counts before the enemy's contact starts the death, which sets a 2500 ms DyingTimer and
// an upward vy of −0.42 × FrameTime.
TEST_F(PlayerRulesTest, EnemyAndGoldInTheSameFrameTheGoldCountsAndTheDeathTakesOver) {
  GoldCount = 2;
  AtPlayer(ObjGold, 2);
  AtPlayer(ObjSlowEnemy, -2);
  UpdatePlayer(0);
  EXPECT_EQ(Score, 10);
  EXPECT_EQ(GameState, StatePlayerDying);
  EXPECT_FLOAT_EQ(DyingTimer, 2500.0f);
  EXPECT_FLOAT_EQ(Player()->vy, -0.42f * FrameTime);
  EXPECT_EQ(TimesPlayed(SfxLost), 2);  // the enemy acts again when the walk restarts after the gold
}

// The time bonus is 5 points per whole second, so 12.9 s gives 12 × 5 = 60. The player is placed
// on the door at 80 + 8 = 88, and the held left key does not move it afterwards. The door is
// removed, the clock warning is cleared and EpisodeProgress[0] becomes 2.
TEST_F(PlayerRulesTest, TheOpenDoorClearsTheStageWithTheTimeBonusAndUnlocksTheNext) {
  DoorOpen = true;
  StageTime = 12.9f;
  ClockWarned = true;
  AtPlayer(ObjExitDoor, 8);
  UpdatePlayer(InputLeft);
  EXPECT_EQ(GameState, StateStageCleared);
  EXPECT_FLOAT_EQ(StageEndTimer, 2500.0f);
  EXPECT_EQ(Score, 60);
  EXPECT_EQ(Player()->x, 88.0f);  // on the door's spot, and no move after it
  EXPECT_EQ(Player()->dir, DirAppearing);
  EXPECT_EQ(FindObject(ObjExitDoor, 1), nullptr);
  EXPECT_FALSE(ClockWarned);
  EXPECT_EQ(TimesPlayed(SfxVictory), 1);
  EXPECT_EQ(EpisodeProgress[0], 2);
}

// At 5 points a second, 4.0e8 s adds 2,000,000,000 and still fits. Larger positive or negative
// times stop at the int32_t maximum and minimum.
TEST_F(PlayerRulesTest, ATimeBonusOfAnAbsurdStageTimeStopsAtTheScoresLimits) {
  const struct {
    float stageTime;
    int32_t score, expected;
  } cases[] = {{3.0e9f, 100, 2147483647}, {4.0e8f, 100, 2000000100}, {-3.0e9f, -100, -2147483647 - 1}};
  for (const auto& c : cases) {
    StageTime = c.stageTime;
    Score = c.score;
    AddTimeBonus();
    EXPECT_EQ(Score, c.expected) << c.stageTime;
  }
}

// This key combination goes straight to the outro with StageEndTimer at 0. It still adds the
// 60-point time bonus, but it does not clear ClockWarned or change EpisodeProgress.
TEST_F(PlayerRulesTest, SkipKeysEndTheStageWithoutCountDownAndLeaveTheClockSound) {
  StageTime = 12.9f;
  ClockWarned = true;
  Stage = 3;
  EpisodeProgress[0] = 7;
  UpdatePlayer(InputSkipKey | InputP2Right | InputUp);
  EXPECT_EQ(GameState, StateStageOutro);
  EXPECT_EQ(StageEndTimer, 0.0f);
  EXPECT_EQ(Score, 60);
  EXPECT_TRUE(ClockWarned);
  EXPECT_EQ(EpisodeProgress[0], 7);  // not the highest stage unlocked: nothing changes
}

// On the last stage of an episode the door gives StateEpisodeCleared, and the time bonus of 60 is
// added only once.
TEST_F(PlayerRulesTest, DoorOfStageTwentyEndsTheEpisodeWithOneTimeBonus) {
  Stage = StagesPerEpisode;
  DoorOpen = true;
  StageTime = 12.9f;
  AtPlayer(ObjExitDoor, 8);
  UpdatePlayer(0);
  EXPECT_EQ(GameState, StateEpisodeCleared);
  EXPECT_EQ(Score, 60);
}

// With both keys held the left step and the right step cancel, leaving x at 80 and the player
// facing right. With no key the player stands.
TEST_F(PlayerRulesTest, LeftAndRightHeldTogetherMoveBothWaysAndEndFacingRight) {
  UpdatePlayer(InputLeft | InputRight);
  EXPECT_FLOAT_EQ(Player()->x, 80.0f);
  EXPECT_EQ(Player()->dir, DirWalkRight);
  UpdatePlayer(InputLeft);
  EXPECT_FLOAT_EQ(Player()->x, 78.8f);
  EXPECT_EQ(Player()->dir, DirWalkLeft);
  UpdatePlayer(0);
  EXPECT_EQ(Player()->dir, DirStand);
}

// The step from 4 is free and reaches 2.8. At x 0 the wall stops it and the player stands. Next to
// the ceiling's face at x 160, a right step only moves x from 145.5 to 144.5.
TEST_F(PlayerRulesTest, WallsSnapInsteadOfMoving) {
  PutPlayer(4.0f, 304.0f);  // the screen's left edge is a wall at x 0
  UpdatePlayer(InputLeft);
  EXPECT_FLOAT_EQ(Player()->x, 2.8f);
  PutPlayer(0.0f, 304.0f);
  UpdatePlayer(InputLeft);
  EXPECT_FLOAT_EQ(Player()->x, 0.0f);
  EXPECT_EQ(Player()->dir, DirStand);
  PutPlayer(145.5f, 224.0f);  // beside the ceiling, whose left face is at x 160
  UpdatePlayer(InputRight);
  EXPECT_FLOAT_EQ(Player()->x, 144.5f);  // snapped back onto the grid line, no move
}

// Climbing pulls x onto the ladder's column at 160 while y rises 1.2. If a side key is also held,
// x moves 1.2 pixels toward that side instead.
TEST_F(PlayerRulesTest, ClimbingCentresOnTheLadderUnlessASideIsHeld) {
  PutPlayer(163.0f, 304.0f);
  UpdatePlayer(InputUp);
  EXPECT_FLOAT_EQ(Player()->x, 160.0f);
  EXPECT_FLOAT_EQ(Player()->y, 302.8f);
  EXPECT_EQ(Player()->dir, DirClimbUp);
  PutPlayer(163.0f, 304.0f);
  UpdatePlayer(InputUp | InputLeft);
  EXPECT_FLOAT_EQ(Player()->x, 161.8f);
  EXPECT_FLOAT_EQ(Player()->y, 302.8f);
}

// At y 240 the player's cell is the top ladder row 15, and the solid ceiling is in row 14 above
// it, so up is refused and the player stands.
TEST_F(PlayerRulesTest, UpUnderASolidCeilingDoesNothing) {
  PutPlayer(160.0f, 240.0f);
  UpdatePlayer(InputUp);
  EXPECT_FLOAT_EQ(Player()->y, 240.0f);
  EXPECT_EQ(Player()->dir, DirStand);
}

// An ordinary step moves down 1.2 pixels, 303 to 304.2. A 50 ms frame gives a 6-pixel step from
// 299 to 305, which passes the floor's top and is snapped back to 304.
TEST_F(PlayerRulesTest, DownClimbsALadderAndStopsOnTheFloor) {
  PutPlayer(160.0f, 303.0f);
  UpdatePlayer(InputDown);
  EXPECT_FLOAT_EQ(Player()->y, 304.2f);
  EXPECT_EQ(Player()->dir, DirClimbDown);
  PutPlayer(160.0f, 299.0f);
  FrameTime = 50.0f;  // a 6-pixel step reaches below the floor's top and snaps back onto it
  UpdatePlayer(InputDown);
  EXPECT_FLOAT_EQ(Player()->y, 304.0f);
}

// At (352, 272) the player is on the rope. No key gives the hanging posture, a side key gives the
// matching rope posture, and down leaves the rope and starts a fall.
TEST_F(PlayerRulesTest, RopePosturesAndDroppingFromARope) {
  PutPlayer(352.0f, 272.0f);
  UpdatePlayer(0);
  EXPECT_EQ(Player()->dir, DirRopeHang);
  UpdatePlayer(InputLeft);
  EXPECT_EQ(Player()->dir, DirRopeLeft);
  UpdatePlayer(InputRight);
  EXPECT_EQ(Player()->dir, DirRopeRight);
  UpdatePlayer(InputDown);
  EXPECT_EQ(Player()->dir, DirClimbDown);
  EXPECT_GT(Player()->y, 272.0f);
}

// The warning starts at 10 seconds, at half of EffectsVolume rounded down (51 gives 25). A clock
// adds 30 seconds (8 to 38) and clears the warning. From 0.005 s a 10 ms frame stops the time at 0
// and starts the death, and the warning sounds a second time on the way down.
TEST_F(PlayerRulesTest, StageClockWarnsAtTenSecondsAtHalfVolumeAndKillsAtZero) {
  EffectsVolume = 51;
  FrameTime = 0.0f;  // holds the time where it is set
  StageTime = 10.5f;
  UpdateStageClock();
  EXPECT_FALSE(ClockWarned);
  StageTime = 10.0f;
  UpdateStageClock();
  EXPECT_TRUE(ClockWarned);
  EXPECT_EQ(LastVolume(SfxClock), 25);
  FrameTime = 10.0f;
  AtPlayer(ObjClock);
  StageTime = 8.0f;
  UpdatePlayer(0);
  EXPECT_FLOAT_EQ(StageTime, 38.0f);
  EXPECT_FALSE(ClockWarned);
  StageTime = 0.005f;
  UpdateStageClock();
  EXPECT_EQ(StageTime, 0.0f);
  EXPECT_EQ(GameState, StatePlayerDying);
  EXPECT_EQ(TimesPlayed(SfxClock), 2);  // warned again on the way down
  EXPECT_FALSE(ClockWarned);
}

// A stage time of 0 counts as no clock, so the clock neither runs nor kills. A volume of 1 halves
// to 0.
TEST_F(PlayerRulesTest, AStageTimeOfZeroNeverRunsAndVolumeOneWarnsSilently) {
  StageTime = 0.0f;
  UpdateStageClock();
  EXPECT_EQ(StageTime, 0.0f);
  EXPECT_EQ(GameState, StatePlaying);
  EffectsVolume = 1;
  StageTime = 5.0f;
  UpdateStageClock();
  EXPECT_EQ(LastVolume(SfxClock), 0);
}

// Only a new press of the key toggles pause. The banner is drawn in the first two calls, when the
// key is held, and in the third call, when it is released. The fourth press resumes the game and
// draws no banner, giving 3.
TEST_F(PlayerRulesTest, PauseTogglesOncePerPressAndShowsItsBanner) {
  UpdatePause(InputPause);
  EXPECT_EQ(GameState, StatePaused);
  UpdatePause(InputPause);
  EXPECT_EQ(GameState, StatePaused);
  UpdatePause(0);
  UpdatePause(InputPause);
  EXPECT_EQ(GameState, StatePlaying);
  EXPECT_EQ(TimesPlayed(SfxClick), 2);
  int banners = 0;
  for (const DrawCall& draw : platform.draws)
    banners += draw.sourceX == 209 && draw.sourceY == 192 && draw.destX == 300 && draw.destY == 285;
  EXPECT_EQ(banners, 3);  // each frame while paused; none in the frame that resumes
}

// The 150 popup starts at y 100. With 10 ms frames, 200 frames make 2 seconds, so it rises 2 × 20
// = 40 pixels to y 60 and its timer runs out. An expired popup draws nothing.
TEST_F(PlayerRulesTest, PopupRisesTwentyPixelsASecondForTwoSeconds) {
  ShowScorePopup(150, 40.0f, 100.0f);
  for (int frame = 0; frame < 200; ++frame) UpdateScorePopup();
  EXPECT_EQ(PopupTimer, 0.0f);
  EXPECT_NEAR(PopupY, 60.0f, 0.01f);
  const size_t draws = platform.draws.size();
  UpdateScorePopup();
  EXPECT_EQ(platform.draws.size(), draws);
}

// The dying player is kept while y is below 568 and is removed from the list once y reaches 568,
// after which Player() returns null.
TEST_F(PlayerRulesTest, TheDyingPlayerIsRemovedOnceItFallsBelow568) {
  KillPlayer();
  PutPlayer(80.0f, 567.9f);
  UpdateDyingPlayer();
  EXPECT_EQ(Player()->dir, DirDying);
  Player()->y = 568.0f;
  UpdateDyingPlayer();
  EXPECT_EQ(Player(), nullptr);
}

}  // namespace
