// The current stage's grid of 50 x 36 cells and everything the rules ask of it: tile classes, the
// cell and wall tests, snapping onto the 16-pixel grid and the contact distance.
#pragma once

#include <cstdint>

constexpr int GridColumns = 50;
constexpr int GridRows = 36;
constexpr int GridCells = GridColumns * GridRows;
constexpr int CellSize = 16;
constexpr uint8_t EmptyCellByte = 0x30;  // code 0
constexpr uint8_t SolidCellByte = 0x36;  // code 6
constexpr int StageCount = 100;

// One byte per cell, row-major: cell (c, r) is LevelGrid[c + 50 r]; its code is the byte minus 48.
extern uint8_t LevelGrid[GridCells];
// Seconds allowed per stage, entry (Episode - 1) x 20 + (Stage - 1); hard times, zero until loaded.
extern int32_t StageTimeTable[StageCount];
// Pixel position of the last player-start cell of the stage scan.
extern int PlayerStartX;
extern int PlayerStartY;

// The classes the rules test; each value is the first code of its class.
enum TileClass : int {
  TileLadder = 2,
  TileDeadly = 3,
  TileSolid = 6,
  TileRope = 7,
};

// The code of a cell index 0..1799 (-48..207; 0 and below are empty).
inline int CellCode(int index) { return LevelGrid[index] - 48; }

bool IsRopeTile(int code);
bool IsDeadlyTile(int code);
bool IsLadderTile(int code);
bool IsSolidTile(int code);

// The cell over the head of an object at (x, y): ((x + 8) / 16, (y - 1) / 16).
bool CellIsClassAbove(int x, int y, TileClass k);
// The cell under the feet of an object at (x, y): ((x + 8) / 16, (y + 16) / 16).
bool CellIsClassBelow(int x, int y, TileClass k);

// Wall tests for the 16 x 16 body at (x, y); the screen edges are walls.
bool IsBlockedRight(int x, int y);
bool IsBlockedLeft(int x, int y);

// Pull a coordinate onto the grid when it is close: back when (int)v mod 16 is below 8, forward
// when it is above 8; the fraction stays.
void SnapBack(float& v);
void SnapForward(float& v);

// The contact test of pick-ups and collisions: the two points are at most 10 pixels apart.
bool IsNear(int x1, int y1, int x2, int y2);

// Back to the load-time state: empty grid, no stage times, start at (0, 0).
void ResetStageGrid();
