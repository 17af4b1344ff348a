// Builds stage files for tests from a compact text picture of the grid, so a case shows its stage.
#pragma once

#include <string>
#include <vector>

// The 36 x 50 cell bytes of one stage. Picture rows are top first; each character is the cell's byte
// ('0' + code, so '6' solid, '2' ladder, '4' gold, '1' player start); '.' and ' ' stand for empty ('0').
// Short rows and missing rows are empty.
class StagePicture {
 public:
  static constexpr int Columns = 50;
  static constexpr int Rows = 36;

  explicit StagePicture(const std::vector<std::string>& rows = {});

  // Sets one cell by its code, for the codes that have no printable byte.
  StagePicture& SetCode(int column, int row, int code);
  // The stage file: 3 unread bytes (zeros), then the cells row by row.
  std::string FileBytes() const;
  // Puts the cells straight into LevelGrid, for tests of the rules that read the grid.
  void CopyToLevelGrid() const;

 private:
  std::string cells_;
};

// Writes the picture as the stage file of that episode and stage into the test's data folder.
void WriteStageFile(int episode, int stage, const StagePicture& picture);
