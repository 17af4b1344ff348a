// Reading the stage files and the stage-time table, and the scan that turns a stage's cells into its
// objects and spawners. LoadLevelFile is in a file of its own so that an edition can link its own.
#pragma once

#include <cstdint>

constexpr int StageFileSize = 1803;  // 3 unread bytes, then the grid
constexpr int StageFileGridOffset = 3;

// Reads "mosk/timing.ini" into StageTimeTable; false when the file cannot be opened.
bool LoadStageTimes();

// Reads stage `stage` of Episode into LevelGrid; past the end of a short file the grid reads zero bytes.
// A stage that cannot be opened moves play to stage 1 of the next episode (after 5, episode 1) with
// its pictures and is tried once more; false when that fails too, with the grid left as it was.
bool ReadStageFile(int stage);

// The cell codes that stand for an object rather than a tile.
enum CellObjectCode : int {
  CellPlayerStart = 1,
  CellGold = 4,
  CellSpring = 5,
  CellFastEnemy = 8,
  CellExitDoor = 9,
  CellBonus100 = 25,
  CellClock = 26,
  CellSlowEnemy = 44,
  CellBonus150 = 61,
  CellBonus200 = 97,
  CellBonus250 = 133,
  CellBonus500 = 169,
  CellExtraLife = 205,
};

// Creates what an object code of the stage scan stands for at the cell's pixel position; the enemy
// counter thins enemies on easy and normal (one counter per scan). True for an object code.
bool CreateCellObject(int code, int x, int y, uint16_t& enemyCounter);

// Reads the stage of Episode and Stage and creates its objects and spawners in column-major order;
// object cells become empty.
void LoadLevelFile();
