// The grid's tile classes, cell and wall tests, snapping and contact distance, with their odd corners:
// truncating division, whole-index bounds and the screen-edge walls.
#include "game/stage/stage_grid.h"

#include <set>

#include "tests/support/game_test.h"

namespace {

void SetCell(int column, int row, int code) { LevelGrid[column + row * GridColumns] = static_cast<uint8_t>(code + 48); }

class StageGridTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (uint8_t& cell : LevelGrid) cell = EmptyCellByte;
  }
};

}  // namespace

TEST(TileClassTest, EachClassHoldsExactlyItsCodes) {
  // The class sets by cell byte, as the stage format lists them.
  std::set<int> solidBytes = {0x36, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44,
                              0x54, 0x5A, 0x5E, 0x66, 0x67, 0x68, 0x78, 0x7E, 0x82, 0x8A, 0x8B, 0x8C, 0x9C};
  std::set<int> ladderBytes = {0x32, 0x56, 0x7A};
  std::set<int> deadlyBytes = {0x33, 0x57, 0x7B};
  std::set<int> ropeBytes = {0x37, 0x5B, 0x7F, 0xA3, 0xC7};
  for (int byte = 0; byte < 256; ++byte) {
    int code = byte - 48;
    SCOPED_TRACE(byte);
    EXPECT_EQ(IsSolidTile(code), solidBytes.count(byte) == 1);
    EXPECT_EQ(IsLadderTile(code), ladderBytes.count(byte) == 1);
    EXPECT_EQ(IsDeadlyTile(code), deadlyBytes.count(byte) == 1);
    EXPECT_EQ(IsRopeTile(code), ropeBytes.count(byte) == 1);
  }
}

struct CellCase {
  const char* what;
  bool above;  // CellIsClassAbove, else CellIsClassBelow
  int x, y;
  TileClass k;
  bool expected;
};

TEST_F(StageGridTest, CellTestsLookAtTheCellTheirFormulaNames) {
  SetCell(0, 0, 6);    // solid at the top left
  SetCell(3, 5, 2);    // ladder
  SetCell(1, 6, 75);   // deadly
  SetCell(49, 35, 43); // rope in the bottom-right cell
  SetCell(0, 11, 6);   // first cell of row 11, reached from column 50 of row 10
  const CellCase cases[] = {
      {"above at y 0 tests row 0 itself", true, 0, 0, TileSolid, true},
      {"above at y 1 tests row 0", true, 0, 1, TileSolid, true},
      {"above at y 17 tests row 1", true, 0, 17, TileSolid, false},
      {"above: x + 8 picks the column", true, -8, 0, TileSolid, true},
      {"above: x 8 is column 1", true, 8, 0, TileSolid, false},
      {"above ladder", true, 48, 81, TileLadder, true},
      {"above ladder, wrong class", true, 48, 81, TileSolid, false},
      {"below: feet on row 5", false, 40, 64, TileLadder, true},
      {"below: x 55 still column 3", false, 55, 64, TileLadder, true},
      {"below: x 56 is column 4", false, 56, 64, TileLadder, false},
      {"below deadly", false, 16, 80, TileDeadly, true},
      {"own cell through y - 16", false, 16, 96 - 16, TileDeadly, true},
      {"below rope, bottom-right cell", false, 784, 544, TileRope, true},
      {"below at y 560 is row 36: outside", false, 784, 560, TileRope, false},
      {"column 50 of row 10 is cell 0 of row 11", false, 792, 144, TileSolid, true},
      {"negative index is outside", false, 0, -40, TileSolid, false},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    bool result = c.above ? CellIsClassAbove(c.x, c.y, c.k) : CellIsClassBelow(c.x, c.y, c.k);
    EXPECT_EQ(result, c.expected);
  }
}

struct WallCase {
  const char* what;
  bool right;  // IsBlockedRight, else IsBlockedLeft
  int x, y;
  bool expected;
};

TEST_F(StageGridTest, WallTestsSeeSolidCellsBesideTheBodyAndTheScreenEdges) {
  SetCell(0, 2, 6);   // column 0, row 2
  SetCell(5, 10, 36); // column 5, row 10 (bomb-proof solid)
  SetCell(7, 0, 6);   // column 7, row 0
  SetCell(8, 20, 2);  // a ladder is no wall
  const WallCase cases[] = {
      {"right edge", true, 784, 0, true},
      {"right edge beyond", true, 900, 0, true},
      {"just inside the right edge, empty", true, 783, 0, false},
      {"right: wall in the next column", true, 64, 160, true},
      {"right: pixel x + 16 still column 4", true, 63, 160, false},
      {"right: top row with 1-pixel margin", true, 64, 160 + 14, true},
      {"right: body below the wall", true, 64, 160 + 15, false},
      {"right: bottom row reaches the wall", true, 64, 160 - 15, true},
      {"right: body just above the wall", true, 64, 160 - 16, false},
      {"right: a ladder does not block", true, 112, 320, false},
      {"left edge at 0", false, 0, 500, true},
      {"left edge below 0", false, -5, 500, true},
      {"left at x 1 tests column 0", false, 1, 32, true},
      {"left at x 16 tests column 0", false, 16, 32, true},
      {"left at x 17 tests column 1", false, 17, 32, false},
      {"left: wall in column 5", false, 96, 160, true},
      {"left: top row outside the grid ends the test", false, 128, -17, false},
      {"left: top row inside, bottom row is the wall", false, 128, -16, true},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.right ? IsBlockedRight(c.x, c.y) : IsBlockedLeft(c.x, c.y), c.expected);
  }
}

TEST(SnapTest, SnapsPullOntoTheGridOnlyWhenClose) {
  struct SnapCase {
    float v, back, forward;
  };
  const SnapCase cases[] = {
      {40.0f, 40.0f, 40.0f},   // on the line
      {47.9f, 47.9f, 48.9f},   // r = 15
      {33.7f, 32.7f, 33.7f},   // r = 1: the fraction stays
      {30.4f, 30.4f, 32.4f},   // r = 14
      {24.0f, 24.0f, 24.0f},   // r = 8 moves in neither
      {39.5f, 32.5f, 39.5f},   // r = 7
      {41.0f, 41.0f, 48.0f},   // r = 9
      {-3.5f, -0.5f, -3.5f},   // r = -3: remainder takes the dividend's sign
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.v);
    // cppcheck-suppress duplicateAssignExpression ; both snaps start from the same value
    float back = c.v, forward = c.v;
    SnapBack(back);
    SnapForward(forward);
    EXPECT_FLOAT_EQ(back, c.back);
    EXPECT_FLOAT_EQ(forward, c.forward);
  }
}

TEST(IsNearTest, TenPixelsApartIsNearAndAnyFurtherIsNot) {
  EXPECT_TRUE(IsNear(0, 0, 6, 8));
  EXPECT_FALSE(IsNear(0, 0, 7, 8));
  EXPECT_TRUE(IsNear(100, 100, 90, 100));
  EXPECT_TRUE(IsNear(-6, -8, 0, 0));
  EXPECT_FALSE(IsNear(0, 0, 0, 11));
  EXPECT_FALSE(IsNear(-2000000000, 0, 2000000000, 0));  // no overflow into "near"
}
