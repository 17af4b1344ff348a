// Spawner timing: the n-th spawner shows its bonus one frame after about 5 x n seconds of play, for
// about 10 seconds, and its expiry removes the newest bonus of its type.
#include "game/objects/bonus_spawner.h"

#include "game/core/game_globals.h"
#include "tests/support/game_test.h"

using BonusSpawnerTest = GameTest;

namespace {

void RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) UpdateSpawners();
}

}  // namespace

TEST_F(BonusSpawnerTest, TheNthSpawnerShowsItsBonusAfterFiveSecondsTimesNForTenSeconds) {
  FrameTime = 1000.0f;
  AddSpawner(ObjBonus200, 32, 48);
  AddSpawner(ObjExtraLife, 64, 80);
  RunFrames(5);  // the first timer has just reached 0
  EXPECT_EQ(FindObject(ObjBonus200, 1), nullptr);
  RunFrames(1);
  GameObject* bonus = FindObject(ObjBonus200, 1);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->x, 32.0f);
  EXPECT_EQ(bonus->y, 48.0f);
  RunFrames(4);  // 10 frames: the second timer reaches 0
  EXPECT_EQ(FindObject(ObjExtraLife, 1), nullptr);
  RunFrames(1);
  EXPECT_NE(FindObject(ObjExtraLife, 1), nullptr);
  RunFrames(4);  // the first bonus's timer went 1, 1001, ... 9001
  EXPECT_NE(FindObject(ObjBonus200, 1), nullptr);
  RunFrames(1);  // 10001: spent
  EXPECT_EQ(FindObject(ObjBonus200, 1), nullptr);
  EXPECT_FALSE(BonusSpawners[0].active);
  EXPECT_TRUE(BonusSpawners[1].active);
  CreateObject(ObjBonus200, 0, 0);
  RunFrames(20);  // a spent spawner never comes back
  EXPECT_NE(FindObject(ObjBonus200, 1), nullptr);
}

TEST_F(BonusSpawnerTest, ExpiryRemovesTheNewestBonusOfItsTypeOrNothing) {
  FrameTime = 1000.0f;
  AddSpawner(ObjBonus100, 0, 0);
  AddSpawner(ObjBonus100, 16, 0);
  RunFrames(11);  // both bonuses are out; the second is the newest
  ASSERT_NE(FindObject(ObjBonus100, 2), nullptr);
  RunFrames(5);  // the first spawner expires and takes the second one's bonus
  GameObject* left = FindObject(ObjBonus100, 1);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->x, 0.0f);
  EXPECT_EQ(FindObject(ObjBonus100, 2), nullptr);
  RemoveObject(left);  // picked up
  RunFrames(10);       // the second expires with nothing to remove
  EXPECT_EQ(ObjectList, nullptr);
}

TEST_F(BonusSpawnerTest, FullTableAndSwitchedOffCreationDropSpawners) {
  ObjectsEnabled = false;
  AddSpawner(ObjBonus100, 0, 0);
  EXPECT_FALSE(BonusSpawners[0].active);
  EXPECT_EQ(SpawnCounter, 1);
  ObjectsEnabled = true;
  for (int n = 0; n < SpawnerCount + 1; ++n) AddSpawner(ObjBonus150, n, 0);
  EXPECT_EQ(BonusSpawners[SpawnerCount - 1].x, SpawnerCount - 1);
  EXPECT_EQ(SpawnCounter, SpawnerCount + 1);
  ResetSpawners();
  EXPECT_EQ(SpawnCounter, 1);
  for (const BonusSpawner& spawner : BonusSpawners) EXPECT_FALSE(spawner.active);
}

TEST_F(BonusSpawnerTest, ATimerThatOvershootsZeroIsHeldAtZeroForOneFrame) {
  FrameTime = 3000.0f;
  AddSpawner(ObjBonus500, 0, 0);
  RunFrames(2);  // -5000 + 6000 overshoots: held at exactly 0
  EXPECT_EQ(BonusSpawners[0].timer, 0.0f);
  EXPECT_EQ(ObjectList, nullptr);
  RunFrames(1);
  EXPECT_NE(FindObject(ObjBonus500, 1), nullptr);
  EXPECT_EQ(BonusSpawners[0].timer, 1.0f);
}
