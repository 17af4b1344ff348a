// LoadAndDrawLevel and the stage picture redrawn from the grid: the classic stage is drawn once into
// the background, which every frame copies.
#include "classic/stage/stage_prerender.h"

#include "classic/display/ddraw_display.h"
#include "classic/display/surface_colors.h"
#include "classic/display/surface_handles.h"
#include "classic/transitions/blocking_curtains.h"
#include "game/bombs/holes.h"
#include "game/core/game_globals.h"
#include "game/objects/game_objects.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_grid.h"
#include "game/stage/tile_map.h"

namespace {

int CellAt(int x, int y) { return x / CellSize + (y / CellSize) * GridColumns; }

// A temporary 800 x 600 surface holding the episode background.
IDirectDrawSurface* NewStageSurface() {
  IDirectDrawSurface* surface = CreateOffscreenSurface(ScreenWidth, ScreenHeight, DDSCAPS_VIDEOMEMORY);
  ClearSurface(surface);
  DrawPicture(EpisodeBackgroundSurface, AsPicture(surface), 0, 0, 0, 0, ScreenWidth, ScreenHeight, false);
  return surface;
}

}  // namespace

void DrawStageTile(PictureHandle tileSheet, PictureHandle target, int cell) {
  int code = CellCode(cell);
  if (code < 0) code = 0;
  DrawPicture(tileSheet, target, TileSourceX(code), TileSourceY(code), cell % GridColumns * CellSize,
              cell / GridColumns * CellSize, CellSize, CellSize, true);
}

void LoadAndDrawLevel(int stage, PictureHandle tileSheet, PictureHandle target) {
  if (target == nullptr || tileSheet == nullptr || stage < 1) return;
  const int episode = Episode;
  if (!ReadStageFile(stage)) return;
  // A missing stage moved the game on to the next episode and replaced the sheet it was given.
  if (Episode != episode) tileSheet = TileSheetSurface;
  IDirectDrawSurface* surface = NewStageSurface();
  uint16_t enemyCounter = 0;
  for (int x = 0; x < GridColumns * CellSize; x += CellSize) {
    for (int y = 0; y < GridRows * CellSize; y += CellSize) {
      const int cell = CellAt(x, y);
      // Object cells keep their codes but show no tile.
      if (CellCode(cell) >= 0 && CreateCellObject(CellCode(cell), x, y, enemyCounter)) continue;
      DrawStageTile(tileSheet, AsPicture(surface), cell);
    }
  }
  if (CurtainPending) {
    OpenCurtain(surface);
  } else {
    DrawPicture(AsPicture(surface), target, 0, 0, 0, 0, ScreenWidth, ScreenHeight, false);
  }
  surface->Release();
}

void RenderStageFromGrid() {
  const bool enabled = ObjectsEnabled;
  ObjectsEnabled = false;
  ClearSurface(AsSurface(BackgroundSurface));
  DrawPicture(EpisodeBackgroundSurface, BackgroundSurface, 0, 0, 0, 0, ScreenWidth, ScreenHeight, false);
  uint16_t enemyCounter = 0;
  const int savedGold = GoldCount;
  const int startX = PlayerStartX, startY = PlayerStartY;
  for (int x = 0; x < GridColumns * CellSize; x += CellSize) {
    for (int y = 0; y < GridRows * CellSize; y += CellSize) {
      const int cell = CellAt(x, y);
      if (HoleOpen && cell == HoleCell) continue;
      if (CellCode(cell) >= 0 && CreateCellObject(CellCode(cell), x, y, enemyCounter)) continue;
      DrawStageTile(TileSheetSurface, BackgroundSurface, cell);
    }
  }
  GoldCount = savedGold;
  PlayerStartX = startX;
  PlayerStartY = startY;
  ObjectsEnabled = enabled;
}
