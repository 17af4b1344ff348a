// Enemies: the chase decision by open ways and the player's cell, speeds per difficulty, climbing to
// a ladder's top, springs, and the enemy a second player steers.
#include "game/core/game_globals.h"
#include "game/core/game_random.h"
#include "game/core/input_flags.h"
#include "game/enemies/enemies.h"
#include "game/objects/object_list.h"
#include "game/sound/sound_table.h"
#include "tests/support/game_test.h"
#include "tests/support/play_harness.h"

namespace {

// Enemies stand on row 19 (y 304) over the floor of row 20:
//   x 160: a ladder rises to row 15 (ways up, left, right);
//   x 320: a ladder goes down through the floor (ways down, left, right);
//   x 480: a plain corridor (left, right);
//   x 656: a box with walls on both sides (no way);
//   x 720: a wall on the left only (right).
StagePicture ChaseStage() {
  // Rows are given from row 15: '2' marks ladder cells, '6' solid cells and '1' the player at
  // column 0 of row 19. The solid cells at columns 40, 42 and 44 (x 640, 672, 704) make the box at
  // x 656 and the left wall of x 720.
  return PictureFrom(15, {
                             "..........2",
                             "..........2",
                             "..........2",
                             "..........2",
                             "1.........2.............................6.6.6",
                             "66666666666666666666266666666666666666666666666666",
                             "....................2",
                             "....................2",
                             "....................2",
                             "....................2",
                             "66666666666666666666666666666666666666666666666666",
                         });
}

class EnemiesTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // The 10.0f frame time fixes the step sizes the movement tests expect unless a test sets
    // FrameTime itself.
    StartPlay(ChaseStage(), PlaySetup{10.0f});
  }
};

// current is the enemy's move before the decision; ex, ey and px, py are the enemy's and the
// player's positions.
struct ChaseCase {
  const char* what;
  EnemyMove current;
  float ex, ey, px, py;
  EnemyMove expected;
};

class ChaseDecisionTest : public EnemiesTest, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(ChaseDecisionTest, PicksTheWayTowardsThePlayer) {
  const ChaseCase& c = GetParam();
  EXPECT_EQ(ChooseEnemyDirection(c.current, c.ex, c.ey, c.px, c.py), c.expected) << c.what;
}

// A corridor keeps a move already under way, and a standing enemy turns towards the player. At a
// junction the vertical way wins when the player is above and the ladder leads up, or below and it
// leads down. y 297 counts as row 19, as the case's name says.
INSTANTIATE_TEST_SUITE_P(
    Ways, ChaseDecisionTest,
    ::testing::Values(
        ChaseCase{"corridor keeps its way", MoveLeft, 480, 304, 700, 304, MoveLeft},
        ChaseCase{"standing in a corridor, player right", MoveNone, 480, 304, 700, 304, MoveRight},
        ChaseCase{"standing in a corridor, player left", MoveNone, 480, 304, 100, 304, MoveLeft},
        ChaseCase{"junction, player above", MoveRight, 160, 304, 160, 100, MoveUp},
        ChaseCase{"junction, player below, side kept", MoveLeft, 160, 304, 160, 500, MoveLeft},
        ChaseCase{"junction, player right", MoveLeft, 160, 304, 700, 304, MoveRight},
        ChaseCase{"ladder down, player below", MoveRight, 320, 304, 320, 500, MoveDown},
        ChaseCase{"ladder down, player above: a side", MoveRight, 320, 304, 320, 100, MoveRight},
        ChaseCase{"on a ladder going up: no side ways", MoveUp, 160, 272, 160, 500, MoveUp},
        ChaseCase{"walled in", MoveNone, 656, 304, 100, 304, MoveNone},
        ChaseCase{"enemy centre rounds to the next row", MoveNone, 480, 297, 700, 304, MoveRight}));

// When no way leads towards the player (same cell, or a wall between), the side is drawn from the
// generator's low bit: 1 is right. Reseeding with the same seed makes the decision draw the value
// the expectation drew.
TEST_F(EnemiesTest, RandomSideComesFromTheGeneratorsLowBit) {
  struct RandomCase {
    const char* what;
    float ex, px;
  };
  const RandomCase cases[] = {
      {"same cell, standing", 480, 480},
      {"player left behind a wall", 720, 480},
  };
  for (const RandomCase& c : cases) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      SeedGameRandom(seed);
      const EnemyMove expected = (GameRandom() & 1) ? MoveRight : MoveLeft;
      SeedGameRandom(seed);
      EXPECT_EQ(ChooseEnemyDirection(MoveNone, c.ex, 304, c.px, 304), expected) << c.what << ", seed " << seed;
    }
  }
}

struct SpeedCase {
  int difficulty;
  ObjectType type;
  float frameTime, step;
};

class EnemySpeedTest : public EnemiesTest, public ::testing::WithParamInterface<SpeedCase> {};

// At 10 ms the slow enemy moves 0.3 pixels on easy and 0.6 on normal and hard; the fast one 0.6 on
// easy and 1.2 on hard. At 100 ms the hard fast step would be 12 pixels, but it is capped at 8.
TEST_P(EnemySpeedTest, MovesAtItsSpeedLimitedToEightPixels) {
  const SpeedCase& c = GetParam();
  Difficulty = c.difficulty;
  FrameTime = c.frameTime;
  // A player farther right in the same corridor makes the enemy choose MoveRight.
  Player()->x = 620.0f;
  Player()->y = 304.0f;
  GameObject* enemy = CreateObject(c.type, 480, 304);
  UpdateEnemies(0);
  EXPECT_NEAR(enemy->x - 480.0f, c.step, 1e-4f);
  EXPECT_EQ(enemy->aiDir, MoveRight);
  EXPECT_EQ(enemy->dir, EnemyFacingRight);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, EnemySpeedTest,
                         ::testing::Values(SpeedCase{DifficultyEasy, ObjSlowEnemy, 10, 0.3f},
                                           SpeedCase{DifficultyNormal, ObjSlowEnemy, 10, 0.6f},
                                           SpeedCase{DifficultyHard, ObjSlowEnemy, 10, 0.6f},
                                           SpeedCase{DifficultyEasy, ObjFastEnemy, 10, 0.6f},
                                           SpeedCase{DifficultyHard, ObjFastEnemy, 10, 1.2f},
                                           SpeedCase{DifficultyHard, ObjFastEnemy, 100, 8.0f}));

// The first update climbs 0.2 pixels to 224.8 facing up. The next one stops the climb with
// MoveNone and leaves y unchanged.
TEST_F(EnemiesTest, ClimbingStopsOnTheLaddersTopThenStandsOneFrame) {
  Player()->x = 160.0f;
  Player()->y = 0.0f;
  GameObject* enemy = CreateObject(ObjFastEnemy, 160, 225);
  enemy->aiDir = MoveUp;
  UpdateEnemies(0);
  EXPECT_FLOAT_EQ(enemy->y, 224.8f);
  EXPECT_EQ(enemy->dir, EnemyFacingUp);
  UpdateEnemies(0);
  EXPECT_EQ(enemy->aiDir, MoveNone);
  EXPECT_FLOAT_EQ(enemy->y, 224.8f);
}

// A left step from 715.5 into the wall is pushed back out to 720.5, keeping the half pixel. The
// move resets and the enemy faces right.
TEST_F(EnemiesTest, ABlockedSideStepSnapsAndResetsTheMove) {
  Player()->x = 480.0f;
  GameObject* enemy = CreateObject(ObjFastEnemy, 0, 304);
  enemy->x = 715.5f;  // 4 pixels into the wall that ends at x 720
  enemy->aiDir = MoveLeft;
  UpdateEnemies(0);
  EXPECT_EQ(enemy->aiDir, MoveNone);
  EXPECT_FLOAT_EQ(enemy->x, 720.5f);
  EXPECT_EQ(enemy->dir, EnemyFacingRight);
}

// A spring 8 pixels to the right, overlapping the enemy, gives vy -5, triggers the spring at frame
// 1 and plays one bounce.
TEST_F(EnemiesTest, SpringsBounceEnemies) {
  GameObject* spring = CreateObject(ObjSpring, 488, 304);
  GameObject* enemy = CreateObject(ObjSlowEnemy, 480, 304);
  UpdateEnemies(0);
  EXPECT_FLOAT_EQ(enemy->vy, -5.0f);
  EXPECT_TRUE(spring->triggered);
  EXPECT_EQ(spring->frame, 1);
  EXPECT_EQ(TimesPlayed(SfxEnemyBounce), 1);
}

// The steered enemy moves 12 pixels in 100 ms (0.12 per ms) with no cap of 8, and keeps aiDir at
// MoveNone. The computer's fast enemy is still capped at 8 (480 to 488), and the slow one keeps
// chasing.
TEST_F(EnemiesTest, SecondPlayerSteersTheNewestFastEnemyUnlimitedByTheStepCap) {
  TwoPlayerMode = true;
  FrameTime = 100.0f;
  GameObject* computer = CreateObject(ObjFastEnemy, 480, 304);
  GameObject* steered = CreateObject(ObjFastEnemy, 320, 304);
  GameObject* slow = CreateObject(ObjSlowEnemy, 160, 304);
  Player()->x = 620.0f;
  UpdateEnemies(InputP2Left);
  EXPECT_FLOAT_EQ(steered->x, 308.0f);
  EXPECT_EQ(steered->dir, EnemyFacingLeft);
  EXPECT_EQ(steered->aiDir, MoveNone);
  EXPECT_FLOAT_EQ(computer->x, 488.0f);
  EXPECT_GT(slow->x, 160.0f);
}

// The steered slow enemy moves at the same 0.12 pixels per ms: 1.2 pixels down the ladder at x 320
// in the 10 ms frame. The older slow enemy keeps chasing to the right.
TEST_F(EnemiesTest, WithoutFastEnemiesTheSecondPlayerSteersTheNewestSlowOne) {
  TwoPlayerMode = true;
  GameObject* older = CreateObject(ObjSlowEnemy, 480, 304);
  GameObject* newest = CreateObject(ObjSlowEnemy, 320, 304);
  Player()->x = 620.0f;
  UpdateEnemies(InputP2Down);
  EXPECT_FLOAT_EQ(newest->y, 305.2f);
  EXPECT_EQ(newest->dir, EnemyFacingDown);
  EXPECT_GT(older->x, 480.0f);
}

// With no player object, an update moves no enemy.
TEST_F(EnemiesTest, NothingMovesWithoutAPlayer) {
  RemoveObject(Player());
  GameObject* enemy = CreateObject(ObjFastEnemy, 480, 304);
  UpdateEnemies(0);
  EXPECT_EQ(enemy->x, 480.0f);
}

}  // namespace
