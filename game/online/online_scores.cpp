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

// A count or a score of the reply: a number that white space or the body's end closes ("900BOB" is none).
bool ReadWholeNumber(TextScanner& scanner, const char* plain, size_t kept, int32_t& value) {
  if (!scanner.ReadInt(value)) return false;
  size_t end = scanner.Position();
  return end == kept || IsTextSpace(plain[end]);
}

// The table is the whole body: past the rows only white space may follow, up to the reply's first
// character, including any part that did not fit the decoding buffer and any NUL among the bytes.
bool OnlySpaceFollows(const char* plain, size_t from, size_t kept, const char* reply, size_t length) {
  for (size_t i = from; i < kept; ++i)
    if (!IsTextSpace(plain[i])) return false;
  size_t carried = length > 0 ? length - 1 : 0;
  for (size_t i = 0; i + kept < carried; ++i)
    if (!IsTextSpace(DecodeReplyChar(reply[i]))) return false;
  return true;
}
}  // namespace

bool ReadScoreReply(const char* reply, size_t length) {
  char plain[ScoreReplyCapacity] = {};
  size_t kept = DecodeScoreReply(reply, length, plain, sizeof plain);
  TextScanner scanner(plain, kept);
  int32_t count = 0;
  if (!ReadWholeNumber(scanner, plain, kept, count) || count < 0 || count > ScoreRowCount) return false;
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
    if (!scanner.ReadWord(name, sizeof name) || !IsReadableName(name) || !ReadWholeNumber(scanner, plain, kept, score))
      return false;
    SetScoreName(row, name);
    if (score >= 0 && score <= OnlineScoreLimit) row.score = score;
  }
  if (!OnlySpaceFollows(plain, scanner.Position(), kept, reply, length)) return false;
  std::copy(std::begin(rows), std::end(rows), ScoreTable);
  return true;
}
