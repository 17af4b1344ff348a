// The seven-row best-score table, best first, its insertion rule and its drawing; shared by both
// editions (the classic keeps it in its settings file, the main edition in "scores.txt" and online).
#pragma once

#include <cstdint>

inline constexpr int ScoreRowCount = 7;
inline constexpr int ScoreNameSize = 12;  // at most 11 characters and the NUL

struct ScoreEntry {
  int32_t score;
  char name[ScoreNameSize];
};

extern ScoreEntry ScoreTable[ScoreRowCount];

// Puts score into the table above every row with an equal or lower score; the rows below move down
// and row 6 falls off. The new row is named "?". Returns its index. Callers insert only a score above
// row 6's.
int InsertScore(int32_t score);

// Copies name into the row, cut to at most maxLength (and never more than 11) characters.
void SetScoreName(ScoreEntry& row, const char* name, int maxLength = ScoreNameSize - 1);

// Rank, name and score of each row; the hidden row's name is left out (-1: none).
void DrawScoreTable(int hiddenRow);

// All rows empty with score 0, as before the table is first filled.
void ResetScoreTable();
