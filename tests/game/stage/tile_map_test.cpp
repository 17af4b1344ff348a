// The per-frame tile map and the episode pictures: what is drawn from where, what is skipped, and how
// missing pictures are reported.
#include "game/stage/tile_map.h"

#include "game/bombs/holes.h"
#include "game/core/game_globals.h"
#include "game/stage/stage_grid.h"
#include "tests/support/game_test.h"

namespace {

// Every test starts on an all-empty grid with episode 1's pictures loaded and the draw log
// emptied, so the draws it counts are only its own.
class TileMapTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (uint8_t& cell : LevelGrid) cell = EmptyCellByte;
    LoadEpisodePictures(1);
    platform.draws.clear();
  }
};

}  // namespace

// A cell's code is its byte minus '0', and a code picks a 16-pixel tile from columns of 36 tiles.
// So code 6 is source (0, 96), 108 = 3 x 36 + 0 is (48, 0) and 207 = 5 x 36 + 27 is (80, 432). The
// destination is the cell's column and row times 16: (3, 2) lands at (48, 32) and the last cell
// (49, 35) at (784, 560).
TEST_F(TileMapTest, DrawsTheBackgroundThenEachNonEmptyCellFromItsTileColumn) {
  LevelGrid[0] = '6';                    // code 6 at (0, 0)
  LevelGrid[3 + 2 * GridColumns] = 0x9C;  // code 108 at column 3, row 2
  LevelGrid[10] = 0x20;                  // below 0: empty
  LevelGrid[49 + 35 * GridColumns] = 0xFF;  // code 207 in the last cell
  DrawTileMap(1, TileSheetSurface);
  // The background plus three tiles: the 0x20 cell, below code 0, draws nothing.
  ASSERT_EQ(platform.draws.size(), 4u);
  const DrawCall& background = platform.draws[0];
  EXPECT_EQ(background.sourceName, "bg1.bmp");
  EXPECT_EQ(background.target, BackBufferSurface);
  EXPECT_FALSE(background.keyed);
  EXPECT_EQ(background.width, 800);
  EXPECT_EQ(background.height, 600);
  struct Tile {
    int sourceX, sourceY, destX, destY;
  };
  const Tile tiles[] = {{0, 96, 0, 0}, {48, 0, 48, 32}, {80, 27 * 16, 784, 560}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const DrawCall& draw = platform.draws[i + 1];
    EXPECT_EQ(draw.sourceName, "table1.bmp");
    EXPECT_TRUE(draw.keyed);
    EXPECT_EQ(draw.width, 16);
    EXPECT_EQ(draw.height, 16);
    EXPECT_EQ(draw.sourceX, tiles[i].sourceX);
    EXPECT_EQ(draw.sourceY, tiles[i].sourceY);
    EXPECT_EQ(draw.destX, tiles[i].destX);
    EXPECT_EQ(draw.destY, tiles[i].destY);
  }
}

TEST_F(TileMapTest, AnOccupiedOpenHoleKeepsLookingOpen) {
  HoleCell = 5 + 3 * GridColumns;
  LevelGrid[HoleCell] = SolidCellByte;  // an object stands in the hole
  HoleTimer = 1200.0f;
  // While the hole's timer runs, its cell is skipped even with a solid byte in it, so only the
  // background is drawn.
  DrawTileMap(1, TileSheetSurface);
  EXPECT_EQ(platform.draws.size(), 1u);
  HoleTimer = 0.0f;  // the hole closes on this frame: the cell is drawn again
  // The draw log is not cleared between the calls, so this call's background and cell bring the
  // total to three.
  DrawTileMap(1, TileSheetSurface);
  EXPECT_EQ(platform.draws.size(), 3u);
}

TEST_F(TileMapTest, NothingIsDrawnWithoutATileSheetOrForStageZero) {
  LevelGrid[0] = '6';
  DrawTileMap(1, nullptr);
  DrawTileMap(0, TileSheetSurface);
  EXPECT_TRUE(platform.draws.empty());
}

TEST_F(TileMapTest, EpisodePicturesReplaceTheOldOnesAndMissingOnesAreReported) {
  platform.FailPictureLoad("table3.bmp");
  platform.FailPictureLoad("bg3.bmp");
  // Loading episode 3 first deletes episode 1's two pictures. Each failed load then leaves its
  // surface null and logs its own error, sheet before background.
  LoadEpisodePictures(3);
  EXPECT_EQ(Episode, 3);
  EXPECT_EQ(TileSheetSurface, nullptr);
  EXPECT_EQ(EpisodeBackgroundSurface, nullptr);
  EXPECT_EQ(platform.deletedPictures, (std::vector<std::string>{"table1.bmp", "bg1.bmp"}));
  EXPECT_EQ(platform.errors,
            (std::vector<std::string>{"On a pas pu charger la table!", "On a pas pu charger background1!"}));
  // A later successful load leaves only the new episode's two pictures live.
  LoadEpisodePictures(2);
  EXPECT_EQ(platform.LivePictureNames(), (std::vector<std::string>{"table2.bmp", "bg2.bmp"}));
}
