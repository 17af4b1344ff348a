// The classic stage picture: composed once from the grid, object cells kept in the grid but not
// drawn, and the hole patches and the re-render after a surface loss following the grid.
#include <gtest/gtest.h>

#include "classic/display/surface_colors.h"
#include "classic/display/surface_handles.h"
#include "classic/display/surface_restore.h"
#include "classic/stage/stage_prerender.h"
#include "game/bombs/holes.h"
#include "game/core/game_globals.h"
#include "game/objects/game_objects.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_grid.h"
#include "game/stage/tile_map.h"
#include "tests/classic/display/classic_display_fixture.h"

namespace {

// Each test starts from episode 1's pictures, with stage 1 read into the grid and drawn onto
// BackgroundSurface from TileSheetSurface, so the tests below compare against that first
// composition.
class StagePrerenderTest : public ClassicDisplayTest {
 protected:
  void SetUp() override {
    ClassicDisplayTest::SetUp();
    LoadEpisodePictures(1);
    Stage = 1;
    LoadAndDrawLevel(Stage, TileSheetSurface, BackgroundSurface);
  }
  // Scans the cells in index order and returns the lowest one holding the code, or -1 when none
  // does; every test asserts a non-negative result before using it.
  static int FirstCellWithCode(int code) {
    for (int cell = 0; cell < GridCells; ++cell) {
      if (CellCode(cell) == code) return cell;
    }
    return -1;
  }
  // The centre of the cell in the stage picture, and what the tile sheet or the background holds there.
  static uint32_t StagePixel(int cell) { return PixelAt(BackgroundSurface, X(cell) + 8, Y(cell) + 8); }
  static uint32_t TilePixel(int code) { return PixelAt(TileSheetSurface, TileSourceX(code) + 8, TileSourceY(code) + 8); }
  static uint32_t EpisodePixel(int cell) { return PixelAt(EpisodeBackgroundSurface, X(cell) + 8, Y(cell) + 8); }
  // Cells run row by row, so cell GridColumns + 2 has its top-left corner at X = 2 * CellSize and
  // Y = CellSize; the pixel helpers above add 8 to both.
  static int X(int cell) { return cell % GridColumns * CellSize; }
  static int Y(int cell) { return cell / GridColumns * CellSize; }
};

// The gold cell keeps its code and gets a gold object, yet its pixel equals the episode
// background, so the composition skips object cells; the solid tile must differ from the
// background or the last two checks could not tell drawn from undrawn.
TEST_F(StagePrerenderTest, TilesAreDrawnOnceAndObjectCellsKeepTheirCodes) {
  const int gold = FirstCellWithCode(CellGold);
  const int solid = FirstCellWithCode(TileSolid);
  ASSERT_GE(gold, 0);
  ASSERT_GE(solid, 0);
  EXPECT_GT(GoldCount, 0);
  EXPECT_NE(FindObject(ObjGold, 1), nullptr);
  ASSERT_NE(TilePixel(TileSolid), EpisodePixel(solid)) << "the check needs a tile that differs from the background";
  EXPECT_EQ(StagePixel(solid), TilePixel(TileSolid));
  EXPECT_EQ(StagePixel(gold), EpisodePixel(gold));
}

// LoadAndDrawLevel must draw from the sheet it is passed, not from TileSheetSurface. The objects
// of the fixture's load are freed before the stage is loaded again, and the extra sheet is deleted
// at the end.
TEST_F(StagePrerenderTest, TilesComeFromTheTileSheetItIsGiven) {
  PictureHandle otherSheet = LoadPicture(nullptr, DataPath("gfx\\table2.bmp"), 0, 0);
  ASSERT_NE(otherSheet, nullptr);
  SetBlueColorKey(AsSurface(otherSheet));
  const int solid = FirstCellWithCode(TileSolid);
  ASSERT_GE(solid, 0);
  const uint32_t otherTile = PixelAt(otherSheet, TileSourceX(TileSolid) + 8, TileSourceY(TileSolid) + 8);
  ASSERT_NE(otherTile, TilePixel(TileSolid)) << "the check needs two sheets that differ in that tile";
  FreeAllObjects();
  LoadAndDrawLevel(Stage, otherSheet, BackgroundSurface);
  EXPECT_EQ(StagePixel(solid), otherTile);
  DeletePicture(otherSheet);
}

// Stage 21 lies past episode 1, and the asserts show that the load moves on to episode 2, stage 1
// and replaces TileSheetSurface with that episode's sheet.
TEST_F(StagePrerenderTest, AMissingStageIsDrawnFromTheNextEpisodesSheet) {
  // Our own reference keeps the first episode's sheet alive, so drawing from it would show its tiles.
  PictureHandle firstSheet = TileSheetSurface;
  AsSurface(firstSheet)->AddRef();
  const uint32_t firstTile = TilePixel(TileSolid);
  FreeAllObjects();
  Stage = 21;
  LoadAndDrawLevel(Stage, TileSheetSurface, BackgroundSurface);
  ASSERT_EQ(Episode, 2);
  ASSERT_EQ(Stage, 1);
  const int solid = FirstCellWithCode(TileSolid);
  ASSERT_GE(solid, 0);
  ASSERT_NE(TilePixel(TileSolid), firstTile) << "the check needs two sheets that differ in that tile";
  EXPECT_EQ(StagePixel(solid), TilePixel(TileSolid));
  // Drops the extra reference taken above, once the comparison no longer needs the old sheet.
  DeletePicture(firstSheet);
}

// An open hole redrawn by RenderStageFromGrid shows the background at its cell, and GoldCount
// stays as it was.
TEST_F(StagePrerenderTest, HolePatchesAndTheReRenderFollowTheGrid) {
  const int solid = FirstCellWithCode(TileSolid);
  ASSERT_GE(solid, 0);
  const int gold = GoldCount;
  OpenHole(solid);
  RenderStageFromGrid();
  EXPECT_EQ(StagePixel(solid), EpisodePixel(solid)) << "an open hole shows the background";
  EXPECT_EQ(GoldCount, gold);

  // With the timer at zero, the next update closes the hole and redraws the tile itself, without
  // another full render.
  HoleTimer = 0.0f;
  UpdateHoleAndBombDrop(0);
  EXPECT_FALSE(HoleOpen);
  EXPECT_EQ(StagePixel(solid), TilePixel(TileSolid)) << "the closing hole draws its tile back";
}

}  // namespace
