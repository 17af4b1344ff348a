// The stage grid, its tile classes and the cell, wall, snap and contact tests the motion rules ask.
#include "game/stage/stage_grid.h"

#include <cstring>
#include <initializer_list>

#include "game/core/game_globals.h"

uint8_t LevelGrid[GridCells];
int32_t StageTimeTable[StageCount];
int PlayerStartX = 0;
int PlayerStartY = 0;

namespace {

// Only the whole index is bounded, so a column past 49 reads the next row's first cells.
bool CellIsClass(long long column, long long row, TileClass k) {
  long long index = column + row * GridColumns;
  if (index < 0 || index >= GridCells) return false;
  int code = CellCode(static_cast<int>(index));
  switch (k) {
    case TileSolid: return IsSolidTile(code);
    case TileLadder: return IsLadderTile(code);
    case TileDeadly: return IsDeadlyTile(code);
    case TileRope: return IsRopeTile(code);
  }
  return false;
}

// The two rows of a body at y, with a 1-pixel margin at the top; the first outside the grid ends the
// test as "not blocked".
bool ColumnBlocksBody(long long column, long long y) {
  for (long long row : {(y + 1) / CellSize, (y + 15) / CellSize}) {
    long long index = column + row * GridColumns;
    if (index < 0 || index >= GridCells) return false;
    if (IsSolidTile(CellCode(static_cast<int>(index)))) return true;
  }
  return false;
}

}  // namespace

bool IsRopeTile(int code) {
  return code == 7 || code == 43 || code == 79 || code == 115 || code == 151;
}

bool IsDeadlyTile(int code) { return code == 3 || code == 39 || code == 75; }

bool IsLadderTile(int code) { return code == 2 || code == 38 || code == 74; }

bool IsSolidTile(int code) {
  switch (code) {
    case 6: case 36: case 42: case 46: case 54: case 55: case 56: case 72: case 78: case 82:
    case 90: case 91: case 92: case 108:
      return true;
    default:
      return code >= 10 && code <= 20;
  }
}

bool CellIsClassAbove(int x, int y, TileClass k) {
  return CellIsClass((x + 8LL) / CellSize, (y - 1LL) / CellSize, k);
}

bool CellIsClassBelow(int x, int y, TileClass k) {
  return CellIsClass((x + 8LL) / CellSize, (y + 16LL) / CellSize, k);
}

bool IsBlockedRight(int x, int y) {
  if (x >= ScreenWidth - CellSize) return true;
  return ColumnBlocksBody(x / CellSize + 1, y);
}

bool IsBlockedLeft(int x, int y) {
  if (x <= 0) return true;
  return ColumnBlocksBody((x - 1) / CellSize, y);
}

void SnapBack(float& v) {
  int r = static_cast<int>(v) % CellSize;
  if (r < 8) v -= static_cast<float>(r);
}

void SnapForward(float& v) {
  int r = static_cast<int>(v) % CellSize;
  if (r > 8) v += static_cast<float>(CellSize - r);
}

bool IsNear(int x1, int y1, int x2, int y2) {
  long long dx = static_cast<long long>(x2) - x1;
  long long dy = static_cast<long long>(y2) - y1;
  if (dx < -10 || dx > 10 || dy < -10 || dy > 10) return false;  // keeps the squares small
  return dx * dx + dy * dy <= 100;
}

void ResetStageGrid() {
  std::memset(LevelGrid, 0, sizeof LevelGrid);
  std::memset(StageTimeTable, 0, sizeof StageTimeTable);
  PlayerStartX = PlayerStartY = 0;
}
