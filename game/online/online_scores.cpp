// Reading the score service's reply into the score table.
#include "game/online/online_scores.h"

#include <algorithm>
#include <iterator>

#include "game/files/text_scanner.h"
#include "game/scores/score_codec.h"
#include "game/scores/score_table.h"

namespace {
void MakeEmptyRow(ScoreEntry& row) {
  SetScoreName(row, "empty");
  row.score = 0;
}

// Names come from typed letters: binary bytes in their place mean the reply is something else.
bool IsReadableName(const char* name) {
  for (const char* c = name; *c; ++c)
    if (*c <= ' ' || *c >= 127) return false;
  return true;
}
}  // namespace

bool ReadScoreReply(const char* reply, size_t length) {
  char plain[ScoreReplyCapacity] = {};
  size_t kept = DecodeScoreReply(reply, length, plain, sizeof plain);
  TextScanner scanner(plain, kept);
  int32_t count = 0;
  if (!scanner.ReadInt(count) || count < 0 || count > ScoreRowCount) return false;
  ScoreEntry rows[ScoreRowCount];
  std::copy(std::begin(ScoreTable), std::end(ScoreTable), rows);
  for (int i = 0; i < ScoreRowCount; ++i) {
    ScoreEntry& row = rows[i];
    if (i >= count) {
      MakeEmptyRow(row);
      continue;
    }
    char name[OnlineNameLength + 1];
    int32_t score;
    if (!scanner.ReadWord(name, sizeof name) || !IsReadableName(name) || !scanner.ReadInt(score)) return false;
    SetScoreName(row, name);
    if (score >= 0 && score <= OnlineScoreLimit) row.score = score;
  }
  std::copy(std::begin(rows), std::end(rows), ScoreTable);
  return true;
}
