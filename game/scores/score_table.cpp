// The best-score table's insertion rule and drawing.
#include "game/scores/score_table.h"

#include <algorithm>
#include <cstring>

#include "game/drawing/font_text.h"

ScoreEntry ScoreTable[ScoreRowCount] = {};

int InsertScore(int32_t score) {
  int row = ScoreRowCount - 1;
  while (row >= 0 && score >= ScoreTable[row].score) --row;
  int position = row + 1;  // just below the first row from the bottom that scores more
  if (position >= ScoreRowCount) return -1;
  for (int i = ScoreRowCount - 1; i > position; --i) ScoreTable[i] = ScoreTable[i - 1];
  ScoreTable[position].score = score;
  SetScoreName(ScoreTable[position], "?");
  return position;
}

void SetScoreName(ScoreEntry& row, const char* name, int maxLength) {
  // Held to the row's room, so no length can copy past it.
  const size_t length = strnlen(name, static_cast<size_t>(std::clamp(maxLength, 0, ScoreNameSize - 1)));
  std::memcpy(row.name, name, length);
  row.name[length] = '\0';
}

void DrawScoreTable(int hiddenRow) {
  for (int i = 0; i < ScoreRowCount; ++i) {
    int y = 277 + 16 * i;
    DrawFontText(180, y, "%d", i + 1);
    if (i != hiddenRow) DrawFontText(195, y, "%s", ScoreTable[i].name);
    DrawFontText(290, y, "%d", ScoreTable[i].score);
  }
}

void ResetScoreTable() {
  for (ScoreEntry& row : ScoreTable) row = ScoreEntry{};
}
