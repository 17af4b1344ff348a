// Stage files for tests, from text pictures of the grid.
#include "tests/support/stage_picture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/stage/stage_grid.h"
#include "tests/support/recording_platform.h"

// Every cell starts as '0', empty; rows beyond 36 and characters beyond 50 fail the test and are
// dropped.
StagePicture::StagePicture(const std::vector<std::string>& rows) : cells_(Columns * Rows, '0') {
  if (rows.size() > static_cast<size_t>(Rows)) ADD_FAILURE() << "stage picture has more than 36 rows";
  for (size_t row = 0; row < rows.size() && row < static_cast<size_t>(Rows); ++row) {
    const std::string& text = rows[row];
    if (text.size() > static_cast<size_t>(Columns)) ADD_FAILURE() << "stage row " << row << " is too long";
    for (size_t column = 0; column < text.size() && column < static_cast<size_t>(Columns); ++column) {
      char cell = text[column];
      // Both '.' and ' ' become '0', so pictures can use either for empty cells.
      cells_[row * Columns + column] = (cell == '.' || cell == ' ') ? '0' : cell;
    }
  }
}

StagePicture& StagePicture::SetCode(int column, int row, int code) {
  // The range -48 to 207 keeps code + 48 within a byte: code 207 gives byte 255, and code -48
  // gives byte 0.
  if (column < 0 || column >= Columns || row < 0 || row >= Rows || code < -48 || code > 207) {
    ADD_FAILURE() << "no cell " << column << "," << row << " or code " << code;
    return *this;
  }
  cells_[row * Columns + column] = static_cast<char>(code + 48);
  return *this;
}

// Three zero bytes and then the 1800 cells, 1803 bytes in all.
std::string StagePicture::FileBytes() const { return std::string(3, '\0') + cells_; }

// Keeps CopyToLevelGrid's copy of GridCells bytes within cells_.
static_assert(StagePicture::Columns * StagePicture::Rows == GridCells);

void StagePicture::CopyToLevelGrid() const { std::memcpy(LevelGrid, cells_.data(), GridCells); }

void WriteStageFile(int episode, int stage, const StagePicture& picture) {
  // Episode 1, stage 2 writes "mosk/e1s2.pak".
  WriteDataFile("mosk/e" + std::to_string(episode) + "s" + std::to_string(stage) + ".pak",
                picture.FileBytes());
}
