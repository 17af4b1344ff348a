// The main edition's tile map, drawn in full every frame.
#include "game/stage/tile_map.h"

#include "game/bombs/holes.h"
#include "game/core/game_globals.h"
#include "game/stage/stage_grid.h"

void DrawTileMap(int stage, PictureHandle tileSheet) {
  if (tileSheet == nullptr || stage < 1) return;
  DrawPicture(EpisodeBackgroundSurface, BackBufferSurface, 0, 0, 0, 0, ScreenWidth, ScreenHeight, false);
  for (int x = 0; x < GridColumns * CellSize; x += CellSize) {
    for (int y = 0; y < GridRows * CellSize; y += CellSize) {
      int index = x / CellSize + (y / CellSize) * GridColumns;
      int code = CellCode(index);
      if (code <= 0) continue;
      // An object resting in the hole fills it with a solid byte that is walked over, never drawn.
      if (HoleTimer != 0.0f && index == HoleCell && LevelGrid[index] == SolidCellByte) continue;
      DrawPicture(tileSheet, BackBufferSurface, TileSourceX(code), TileSourceY(code), x, y, CellSize, CellSize,
                  true);
    }
  }
}
