// Reading the score service's reply into the score table.
#include "online/online_scores.h"

#include "files/text_scanner.h"
#include "scores/score_codec.h"
#include "scores/score_table.h"

namespace {
void MakeEmptyRow(ScoreEntry& row) {
  SetScoreName(row, "empty");
  row.score = 0;
}
}  // namespace

void ReadScoreReply(const char* reply, size_t length) {
  char plain[ScoreReplyCapacity] = {};
  size_t kept = DecodeScoreReply(reply, length, plain, sizeof plain);
  TextScanner scanner(plain, kept);
  int32_t count = 0;
  scanner.ReadInt(count);
  for (int i = 0; i < ScoreRowCount; ++i) {
    ScoreEntry& row = ScoreTable[i];
    char name[OnlineNameLength + 1];
    if (i >= count || !scanner.ReadWord(name, sizeof name)) {
      MakeEmptyRow(row);
      continue;
    }
    SetScoreName(row, name);
    int32_t score;
    if (scanner.ReadInt(score) && score >= 0 && score <= OnlineScoreLimit) row.score = score;
  }
}
