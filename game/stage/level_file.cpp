// The main edition's stage load: read the file, then scan column by column, emptying object cells.
#include "game/core/game_globals.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_grid.h"

void LoadLevelFile() {
  if (!ReadStageFile(Stage)) return;
  uint16_t enemyCounter = 0;
  for (int x = 0; x < GridColumns * CellSize; x += CellSize) {
    for (int y = 0; y < GridRows * CellSize; y += CellSize) {
      int index = x / CellSize + (y / CellSize) * GridColumns;
      int code = CellCode(index);
      if (code < 0) continue;
      if (CreateCellObject(code, x, y, enemyCounter)) LevelGrid[index] = EmptyCellByte;
    }
  }
}
