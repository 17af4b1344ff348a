// Bombs and holes: the drop, the explosion over each kind of floor, the hole's life and what stands
// in it, the push-out when it closes, and a bomb on the bottom row.
#include "game/bombs/bombs.h"
#include "game/bombs/holes.h"
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/enemies/enemies.h"
#include "game/objects/object_list.h"
#include "game/sound/sound_table.h"
#include "game/stage/stage_grid.h"
#include "tests/support/game_test.h"
#include "tests/support/play_harness.h"

namespace {

// The player starts at (80, 304) on the floor of row 20.
constexpr int FloorRow = 20;
// Column 5 of the floor row, the cell under the player's start: with the 16-pixel cells the
// coordinates here use, x 80 is column 5 and y 320 is row 20.
constexpr int FloorCell = 5 + FloorRow * GridColumns;

// Every test starts on a stage whose row 19 holds the player's '1' at column 5 over a full row of
// code 6; the 20 given to PlaySetup is the frame time that the hole-life test counts with (3000 /
// 20).
class BombsHolesTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    StartPlay(
        PictureFrom(19, {".....1", std::string(GridColumns, '6')}), PlaySetup{20.0f});
  }
  // Creating the bomb already at BombLastFrame, with BombActive set, makes the very next
  // UpdateBombs explode it.
  GameObject* LitBomb(int x, int y) {
    GameObject* bomb = CreateObject(ObjBomb, x, y);
    bomb->frame = BombLastFrame;
    BombActive = true;
    return bomb;
  }
};

// The drop snaps the player's position to its cell (93.9 to 80, 310 to 304). A second press while
// a bomb is live adds nothing, and an open hole ten cells away still blocks the drop.
TEST_F(BombsHolesTest, BombDropsOnThePlayersCellOnlyWhenNoBombOrHoleIsThere) {
  Player()->x = 93.9f;
  Player()->y = 310.0f;
  UpdateHoleAndBombDrop(0);
  EXPECT_EQ(FindObject(ObjBomb, 1), nullptr);
  UpdateHoleAndBombDrop(InputBomb);
  GameObject* bomb = FindObject(ObjBomb, 1);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->x, 80.0f);
  EXPECT_EQ(bomb->y, 304.0f);
  EXPECT_TRUE(BombActive);
  EXPECT_EQ(TimesPlayed(SfxFuse), 1);
  UpdateHoleAndBombDrop(InputBomb);
  EXPECT_EQ(FindObject(ObjBomb, 2), nullptr);
  RemoveObject(bomb);
  BombActive = false;
  // Clearing the bomb by hand leaves the open hole as the only thing that can stop the next drop.
  OpenHole(FloorCell + 10);
  UpdateHoleAndBombDrop(InputBomb);
  EXPECT_EQ(FindObject(ObjBomb, 1), nullptr);
}

// Cell codes are stored in LevelGrid as code + 48. explosionY is 8 below the bomb's 304 when a
// hole opens and 8 above it when the floor holds.
struct FloorCase {
  int code;      // of the cell under the bomb
  bool opens;
  int explosionY;
};

class BombFloorTest : public BombsHolesTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(BombFloorTest, ExplosionOpensAnyButTheBombProofCodesAndTheCodeComesBack) {
  const FloorCase& c = GetParam();
  LevelGrid[FloorCell] = static_cast<uint8_t>(c.code + 48);
  // 0xEE is not code + 48 for any case, so the later check proves the explosion stored the cell's
  // byte, over bomb-proof floors too.
  HoleSavedCode = 0xEE;
  GameObject* bomb = LitBomb(80, 304);
  // One frame short of BombLastFrame, the bomb must still be burning.
  bomb->frame = BombLastFrame - 1;
  UpdateBombs();
  EXPECT_TRUE(BombActive);  // not yet burnt down
  bomb->frame = BombLastFrame;
  UpdateBombs();
  EXPECT_FALSE(BombActive);
  EXPECT_EQ(FindObject(ObjBomb, 1), nullptr);
  GameObject* explosion = FindObject(ObjExplosion, 1);
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->x, 72.0f);
  EXPECT_EQ(explosion->y, static_cast<float>(c.explosionY));
  EXPECT_EQ(TimesPlayed(SfxExplosion), 1);
  EXPECT_EQ(HoleOpen, c.opens);
  EXPECT_EQ(HoleSavedCode, c.code + 48) << "the target's byte is kept over any floor";
  // Bomb-proof codes (36, 72, 108) leave the cell's code as it was and open nothing.
  if (!c.opens) {
    EXPECT_EQ(CellCode(FloorCell), c.code);
    return;
  }
  EXPECT_EQ(HoleCell, FloorCell);
  EXPECT_EQ(CellCode(FloorCell), 0);
  // The last draw is the unkeyed patch over the opened cell at its pixel origin (80, 320).
  ASSERT_FALSE(platform.draws.empty());
  const DrawCall& patch = platform.draws.back();
  EXPECT_EQ(patch.destX, 80);
  EXPECT_EQ(patch.destY, 320);
  EXPECT_FALSE(patch.keyed);
  // With nothing in the cell and the timer at 0, one update closes the hole, restores the saved
  // code and plays the click at volume 50.
  RemoveObject(Player());  // nothing stands in the hole
  HoleTimer = 0.0f;
  UpdateHoleAndBombDrop(0);
  EXPECT_FALSE(HoleOpen);
  EXPECT_EQ(CellCode(FloorCell), c.code);
  EXPECT_EQ(LastVolume(SfxClick), 50);
}

INSTANTIATE_TEST_SUITE_P(Floors, BombFloorTest,
                         ::testing::Values(FloorCase{6, true, 312}, FloorCase{2, true, 312},
                                           FloorCase{0, true, 312}, FloorCase{4, true, 312},
                                           FloorCase{36, false, 296}, FloorCase{72, false, 296},
                                           FloorCase{108, false, 296}));

// The bomb sits on the last cell (column 49, row 35), so no cell lies below it: no hole opens, the
// explosion sits 8 above it at 552, and the last grid byte stays unchanged.
TEST_F(BombsHolesTest, ABombOnTheBottomRowOpensNoHoleAndExplodesOnItsOwnRow) {
  const uint8_t before = LevelGrid[GridCells - 1];
  LitBomb(784, 560);
  UpdateBombs();
  EXPECT_FALSE(HoleOpen);
  EXPECT_FALSE(BombActive);
  GameObject* explosion = FindObject(ObjExplosion, 1);
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->y, 552.0f);
  EXPECT_EQ(LevelGrid[GridCells - 1], before);
}

// The explosion survives the update at ExplosionLastFrame - 1 and is removed at
// ExplosionLastFrame.
TEST_F(BombsHolesTest, ExplosionIsRemovedOnItsLastFrame) {
  GameObject* explosion = CreateObject(ObjExplosion, 0, 0);
  explosion->frame = ExplosionLastFrame - 1;
  UpdateBombs();
  EXPECT_NE(FindObject(ObjExplosion, 1), nullptr);
  explosion->frame = ExplosionLastFrame;
  UpdateBombs();
  EXPECT_EQ(FindObject(ObjExplosion, 1), nullptr);
}

// At 20 ms a frame, 3000 ms is 150 updates, plus the one in which the timer runs out: 151. The cap
// of 1000 turns a hole that never closes into a failed count rather than a hang.
TEST_F(BombsHolesTest, HoleStaysOpenThreeSecondsPlusTheFrameInWhichItsTimeRunsOut) {
  RemoveObject(Player());
  OpenHole(FloorCell);
  int frames = 0;
  while (HoleOpen && frames < 1000) {
    UpdateHoleAndBombDrop(0);
    ++frames;
  }
  EXPECT_EQ(frames, 3000 / 20 + 1);
}

// An enemy exactly on the cell's origin makes the open hole read as code 6. One pixel off, it no
// longer rests there, and the cell reads 0 again.
TEST_F(BombsHolesTest, AnObjectRestingInTheHoleMakesItSolidAndTheTileMapKeepsItOpen) {
  RemoveObject(Player());
  OpenHole(FloorCell);
  GameObject* enemy = CreateObject(ObjSlowEnemy, 80, 320);
  UpdateHoleAndBombDrop(0);
  EXPECT_EQ(CellCode(FloorCell), 6);
  enemy->x = 81.0f;
  UpdateHoleAndBombDrop(0);
  EXPECT_EQ(CellCode(FloorCell), 0);
}

// dx and dy are offsets from the hole cell's origin (80, 320). Pushed objects rise 8 pixels and
// get vy -5/3.
struct PushCase {
  ObjectType type;
  int dx, dy;
  bool pushed;
};

class PushOutTest : public BombsHolesTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushOutTest, ClosingPushesUpWhatStandsInTheCell) {
  const PushCase& c = GetParam();
  RemoveObject(Player());
  OpenHole(FloorCell);
  // A timer at 0 makes the next update close the hole with the object already standing in the
  // cell.
  HoleTimer = 0.0f;
  GameObject* object = CreateObject(c.type, 80 + c.dx, 320 + c.dy);
  UpdateHoleAndBombDrop(0);
  EXPECT_EQ(object->y, 320.0f + c.dy - (c.pushed ? 8.0f : 0.0f));
  EXPECT_FLOAT_EQ(object->vy, c.pushed ? -5.0f / 3.0f : 0.0f);
}

// A player is pushed within 10 pixels sideways and 6 vertically, so 11 or -7 are not pushed. A
// slow enemy is pushed only when exactly on the origin, and gold one pixel up is not.
INSTANTIATE_TEST_SUITE_P(
    Bounds, PushOutTest,
    ::testing::Values(PushCase{ObjPlayer, 10, -6, true}, PushCase{ObjPlayer, -10, 6, true},
                      PushCase{ObjPlayer, 11, 0, false}, PushCase{ObjPlayer, 0, -7, false},
                      PushCase{ObjSlowEnemy, 0, 0, true}, PushCase{ObjSlowEnemy, 1, 0, false},
                      PushCase{ObjGold, 0, -1, false}));

// An enemy 8 pixels from the bomb sets its frame to 32 during UpdateEnemies. The following
// UpdateBombs then explodes it over floor code 6, which opens a hole.
TEST_F(BombsHolesTest, AnEnemyTouchingALitBombSetsItOffAtTheNextUpdate) {
  GameObject* bomb = CreateObject(ObjBomb, 400, 304);
  BombActive = true;
  CreateObject(ObjFastEnemy, 408, 304);
  UpdateEnemies(0);
  EXPECT_EQ(bomb->frame, 32);
  UpdateBombs();
  EXPECT_FALSE(BombActive);
  EXPECT_TRUE(HoleOpen);
}

}  // namespace
