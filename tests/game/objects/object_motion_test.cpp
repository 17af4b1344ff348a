// Gravity, falling, landing, rope catch, head bumps, deadly cells, the playfield clamp, the spring's
// bounce, placing the player, and the per-frame walk that moves and draws each object in each state.
#include "game/objects/object_motion.h"

#include "game/core/game_globals.h"
#include "game/objects/object_walk.h"
#include "game/stage/stage_grid.h"
#include "tests/support/game_test.h"
#include "tests/support/stage_picture.h"

namespace {

// Each test starts in the playing state with 16 ms frames and the standard stage picture in the
// level grid. The sprite sheet is loaded so that the walk's draws have a source.
class ObjectMotionTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameState = StatePlaying;
    FrameTime = 16.0f;
    StagePicture().CopyToLevelGrid();
    SpriteSurface = LoadPicture(nullptr, "sprites.bmp", 0, 0);
  }

  // Runs the walk until the object stops moving (or the frames run out); returns the frames run.
  int FallUntilStill(GameObject* object, int maxFrames = 200) {
    // Returns the first frame after which vy is 0. It returns maxFrames if vy never reaches 0, so
    // a result of maxFrames does not prove the object landed.
    for (int frame = 1; frame <= maxFrames; ++frame) {
      UpdateAndDrawObjects();
      if (object->vy == 0.0f) return frame;
    }
    return maxFrames;
  }
};

// The grid is stored row by row, GridColumns cells to a row, and each cell holds its code plus 48.
void PutCell(int column, int row, int code) { LevelGrid[column + row * GridColumns] = static_cast<uint8_t>(code + 48); }

}  // namespace

// A falling object gains 0.01 × FrameTime in vy per call, which is 0.16 with 16 ms frames.
// Standing objects and types that float keep their vy unchanged. While the player is dying, gold
// and the door fall even over solid ground or a ladder.
TEST_F(ObjectMotionTest, GravityPullsWhatFallsUnlessItStandsOnGround) {
  PutCell(2, 5, 6);  // solid under (32, 64)
  PutCell(4, 5, 2);  // ladder under (64, 64)
  struct GravityCase {
    const char* what;
    ObjectType type;
    int x;
    int state;
    bool falls;
  };
  const GravityCase cases[] = {
      {"player in the air", ObjPlayer, 0, StatePlaying, true},
      {"player on solid", ObjPlayer, 32, StatePlaying, false},
      {"enemy on a ladder", ObjSlowEnemy, 64, StatePlaying, false},
      {"bomb on solid", ObjBomb, 32, StatePlaying, false},
      {"bomb falls through a ladder", ObjBomb, 64, StatePlaying, true},
      {"gold in the air", ObjGold, 0, StatePlaying, true},
      {"spring floats", ObjSpring, 0, StatePlaying, false},
      {"bonus floats", ObjBonus500, 0, StatePlaying, false},
      {"clock floats", ObjClock, 0, StatePlaying, false},
      {"while the player dies, gold on solid falls", ObjGold, 32, StatePlayerDying, true},
      {"while the player dies, the door on a ladder falls", ObjExitDoor, 64, StatePlayerDying, true},
  };
  for (const GravityCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameState = c.state;
    GameObject* object = CreateObject(c.type, c.x, 64);
    object->vy = 0.5f;  // standing does not reset vy
    ApplyGravity(object);
    EXPECT_FLOAT_EQ(object->vy, c.falls ? 0.5f + 0.01f * 16 : 0.5f);
    RemoveObject(object);
  }
}

// The floor is row 10 (y 160 to 175), so a landed 16-pixel object snaps to y 144. The enemy lands
// on the ladder cell in column 1 as it would on the floor. The bomb keeps falling and is held on
// the bottom row at y 560.
TEST_F(ObjectMotionTest, FallingObjectsLandOnSolidOrLadderAndSnapOntoTheCell) {
  for (int column = 0; column < 4; ++column) PutCell(column, 10, column == 1 ? 38 : 6);  // floor, a ladder
  GameObject* player = CreateObject(ObjPlayer, 0, 100);
  GameObject* enemy = CreateObject(ObjFastEnemy, 16, 37);
  GameObject* bomb = CreateObject(ObjBomb, 16, 20);
  FallUntilStill(player);
  EXPECT_EQ(static_cast<int>(player->y), 144);
  FallUntilStill(enemy);
  EXPECT_EQ(static_cast<int>(enemy->y), 144);  // the ladder top holds it
  EXPECT_NE(bomb->vy, 0.0f);                   // a bomb falls through the ladder
  FallUntilStill(bomb, 400);
  EXPECT_EQ(static_cast<int>(bomb->y), 560);  // and on to the bottom row
}

// One call moves at most 8 pixels either way, whatever vy is.
TEST_F(ObjectMotionTest, EveryStepIsLimitedToEightPixels) {
  GameObject* gold = CreateObject(ObjGold, 0, 0);
  gold->vy = 100.0f;
  ApplyVerticalMotion(gold);
  EXPECT_FLOAT_EQ(gold->y, 8.0f);
  gold->vy = -100.0f;
  gold->y = 300.0f;
  ApplyVerticalMotion(gold);
  EXPECT_FLOAT_EQ(gold->y, 292.0f);
}

// The gold stops at y 144, level with the rope's row 9 (9 × 16). The player climbing down passes
// the rope and lands on the row 13 floor at 13 × 16 − 16 = 192.
TEST_F(ObjectMotionTest, FallingObjectsCatchARopeUnlessClimbingDown) {
  PutCell(2, 9, 43);   // rope in row 9 of column 2
  PutCell(2, 13, 6);   // floor further down
  GameObject* gold = CreateObject(ObjGold, 32, 100);
  FallUntilStill(gold);
  EXPECT_EQ(static_cast<int>(gold->y), 144);
  GameObject* player = CreateObject(ObjPlayer, 32, 100);
  player->dir = DirClimbDown;
  FallUntilStill(player);
  EXPECT_EQ(static_cast<int>(player->y), 192);  // through the rope, onto the floor
}

// The door falls from 500 to the bottom row at 560. Five more frames of gravity leave both y and
// vy unchanged, and the door is drawn at y 560.
TEST_F(ObjectMotionTest, ObjectsFallingOffTheGridStopOnTheBottomRow) {
  GameObject* door = CreateObject(ObjExitDoor, 400, 500);
  FallUntilStill(door);
  for (int frame = 0; frame < 5; ++frame) UpdateAndDrawObjects();  // gravity keeps pulling, the row holds
  EXPECT_EQ(door->y, 560.0f);
  EXPECT_EQ(door->vy, 0.0f);
  EXPECT_EQ(platform.draws.back().destY, 560);
}

// With 16 ms frames a vy of 1 moves 1.28 pixels, so −5 moves 6.4. The bumped player stops with vy
// 0 and y 64.6. The enemy at x 160 has no ladder in its column and keeps rising.
TEST_F(ObjectMotionTest, RisingObjectsBumpTheirHeadOrStopWithTheirFeetOnALadder) {
  PutCell(0, 3, 6);  // solid in row 3 (y 48..63)
  GameObject* bumped = CreateObject(ObjPlayer, 0, 66);
  bumped->vy = -5.0f;
  ApplyVerticalMotion(bumped);  // 66 - 6.4 = 59.6: head in row 3
  EXPECT_EQ(bumped->vy, 0.0f);
  EXPECT_NEAR(bumped->y, 64.6f, 1e-4);
  PutCell(5, 7, 2);  // ladder in row 7 (y 112..127)
  GameObject* climber = CreateObject(ObjSlowEnemy, 80, 100);
  climber->vy = -1.0f;
  ApplyVerticalMotion(climber);  // 98.72: its bottom row, pixel 113, is on the ladder
  EXPECT_EQ(climber->vy, 0.0f);
  GameObject* free = CreateObject(ObjSlowEnemy, 160, 100);
  free->vy = -1.0f;
  ApplyVerticalMotion(free);
  EXPECT_EQ(free->vy, -1.0f);
}

// The enemy's move of 1.28 pixels takes it into the deadly row 5, so it is removed during the
// walk. The walk still reaches the older enemy, and only the two remaining objects are drawn.
TEST_F(ObjectMotionTest, AnEnemyFallingIntoADeadlyCellIsGoneAndTheWalkStillDrawsTheRest) {
  PutCell(0, 5, 3);  // deadly in row 5
  PutCell(5, 1, 6);
  GameObject* older = CreateObject(ObjSlowEnemy, 80, 0);
  GameObject* doomed = CreateObject(ObjFastEnemy, 0, 79);
  doomed->vy = 1.0f;  // 79 + 1.28: its own cell is now row 5
  GameObject* newer = CreateObject(ObjGold, 80, 0);
  UpdateAndDrawObjects();
  EXPECT_EQ(FindObject(ObjFastEnemy, 1), nullptr);
  EXPECT_EQ(ObjectsInListOrder(), (std::vector<GameObject*>{newer, older}));
  ASSERT_EQ(platform.DrawsOf("sprites.bmp").size(), 2u);
}

// Entering the cell kills the player, and from then on cells no longer stop it. Four calls at vy 6
// move 7.68 pixels each, taking y from 90 to 120.72, past the row 6 floor that ends at 112.
TEST_F(ObjectMotionTest, APlayerFallingIntoADeadlyCellDiesAndThenPassesThroughEverything) {
  PutCell(0, 5, 39);
  PutCell(0, 6, 6);
  GameObject* player = CreateObject(ObjPlayer, 0, 79);
  player->vy = 1.0f;
  ApplyVerticalMotion(player);
  EXPECT_EQ(GameState, StatePlayerDying);
  player->vy = 6.0f;
  player->y = 90.0f;
  for (int frame = 0; frame < 4; ++frame) ApplyVerticalMotion(player);
  EXPECT_GT(player->y, 96.0f + 16.0f);  // fell through the floor
}

// Each state decides whether objects move and whether gold is drawn. The player is drawn in every
// state except the stage intro, where it is drawn only while its dir is DirAppearing. The gold's
// rectangle is set by hand so that the draw can be compared field by field.
TEST_F(ObjectMotionTest, TheWalkMovesAndDrawsPerState) {
  struct WalkCase {
    int state;
    int playerDir;
    bool goldMoves, goldDrawn, playerDrawn;
  };
  const WalkCase cases[] = {
      {StatePlaying, 0, true, true, true},
      {StatePaused, 0, false, true, true},
      {StateStageCleared, 0, false, false, true},
      {StateStageOutro, 0, false, false, true},
      {StateEpisodeCleared, 0, false, false, true},
      {StateStageIntro, 0, true, true, false},
      {StateStageIntro, DirAppearing, true, true, true},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.state);
    GameState = c.state;
    GameObject* gold = CreateObject(ObjGold, 32, 100);
    GameObject* player = CreateObject(ObjPlayer, 64, 200);
    player->dir = c.playerDir;
    gold->srcX = 17;
    gold->srcY = 1;
    gold->w = gold->h = 16;
    platform.draws.clear();
    UpdateAndDrawObjects();
    EXPECT_EQ(gold->vy != 0.0f, c.goldMoves);
    size_t expectedDraws = (c.goldDrawn ? 1 : 0) + (c.playerDrawn ? 1 : 0);
    ASSERT_EQ(platform.draws.size(), expectedDraws);
    if (c.goldDrawn) {
      const DrawCall& draw = platform.draws.back();  // the gold is older: drawn after the player
      EXPECT_EQ(draw.sourceName, "sprites.bmp");
      EXPECT_EQ(draw.target, BackBufferSurface);
      EXPECT_TRUE(draw.keyed);
      EXPECT_EQ(draw.sourceX, 17);
      EXPECT_EQ(draw.sourceY, 1);
      EXPECT_EQ(draw.destX, 32);
      EXPECT_EQ(draw.destY, static_cast<int>(gold->y));
      EXPECT_EQ(draw.width, 16);
    }
    FreeAllObjects();
  }
}

// The playing state holds x within 0 to 784 and y within 0 to 560. While the player is dying, y
// may go down to 576 so that the body can fall off the bottom.
TEST_F(ObjectMotionTest, ClampKeepsPositionsOnThePlayfield) {
  struct ClampCase {
    int state;
    float x, y, clampedX, clampedY;
  };
  const ClampCase cases[] = {
      {StatePlaying, 790.5f, 565.0f, 784.0f, 560.0f},
      {StatePlaying, -3.0f, -0.5f, 0.0f, 0.0f},
      {StatePlaying, 784.0f, 560.0f, 784.0f, 560.0f},
      {StatePlayerDying, 12.0f, 570.0f, 12.0f, 570.0f},
      {StatePlayerDying, 12.0f, 590.0f, 12.0f, 576.0f},
  };
  for (const ClampCase& c : cases) {
    GameState = c.state;
    float x = c.x, y = c.y;
    ClampToPlayfield(x, y);
    EXPECT_EQ(x, c.clampedX);
    EXPECT_EQ(y, c.clampedY);
  }
}

// BounceObject sets vy to −5 only when vy is not negative and the cell above is free. Columns 10
// (x 160) and 12 (x 192) have row 4 filled above the object in row 5, so vy stays 0 there. A
// rising vy of −1 is left alone.
TEST_F(ObjectMotionTest, BounceThrowsUpOnlyWhenNotRisingAndTheCellAboveIsFree) {
  PutCell(10, 4, 6);
  PutCell(12, 4, 74);
  struct BounceCase {
    int x;
    float vy, expected;
  };
  const BounceCase cases[] = {
      {0, 0.0f, -5.0f}, {0, 0.7f, -5.0f}, {0, -1.0f, -1.0f}, {160, 0.0f, 0.0f}, {192, 0.0f, 0.0f}};
  for (const BounceCase& c : cases) {
    GameObject* object = CreateObject(ObjFastEnemy, c.x, 80);
    object->vy = c.vy;
    BounceObject(object);
    EXPECT_EQ(object->vy, c.expected) << c.x << " " << c.vy;
  }
}

// Without a player, PlacePlayer does nothing. With one, it puts the player on PlayerStartX and
// PlayerStartY facing left, with vy, frame and frame timer zeroed and srcX and srcY set to 537 and
// 6.
TEST_F(ObjectMotionTest, PlacePlayerPutsTheFirstPlayerOnTheStartCell) {
  PlacePlayer();  // no player: nothing to do
  PlayerStartX = 96;
  PlayerStartY = 320;
  GameObject* player = CreateObject(ObjPlayer, 0, 0);
  player->dir = DirDying;
  player->vy = 3.0f;
  player->frame = 9;
  player->frameTimer = 12.0f;
  PlacePlayer();
  EXPECT_EQ(player->dir, DirWalkLeft);
  EXPECT_EQ(player->x, 96.0f);
  EXPECT_EQ(player->y, 320.0f);
  EXPECT_EQ(player->vy, 0.0f);
  EXPECT_EQ(player->srcX, 537);
  EXPECT_EQ(player->srcY, 6);
  EXPECT_EQ(player->frame, 0);
  EXPECT_EQ(player->frameTimer, 0.0f);
}
