// Decoding the score service's reply and building its submit message.
#include "online_scores.h"

#include <cstdio>

#include "score_codec.h"
#include "score_table.h"
#include "text_scanner.h"

const char* const ScoreScriptPath = "/scoring/quarvel/qvlscore.php";

namespace {
void MakeEmptyRow(ScoreEntry& row) {
  SetScoreName(row, "empty");
  row.score = 0;
}
}  // namespace

void ReadScoreReply(const char* reply, size_t length) {
  char plain[ScoreReplyCapacity] = {};
  size_t carried = length > 0 ? length - 1 : 0;  // the last character carries nothing
  // At most 1023 characters are decoded, which leaves room for the terminating NUL.
  size_t kept = carried < sizeof plain - 1 ? carried : sizeof plain - 1;
  // The reply is read backwards from its second-to-last character. For a 5-character reply,
  // plain[0..3] come from reply[3], [2], [1], [0].
  for (size_t i = 0; i < kept; ++i) plain[i] = DecodeReplyChar(reply[carried - 1 - i]);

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
    // When the score cannot be read or is out of range, the row keeps its old score under the new
    // name.
    if (scanner.ReadInt(score) && score >= 0 && score <= OnlineScoreLimit) row.score = score;
  }
}

bool BuildScoreMessage(const char* name, int32_t score, char* out, size_t capacity) {
  if (capacity == 0) return false;
  out[0] = '\0';
  char text[ScoreMessageTextSize] = {};
  int length = std::snprintf(text, sizeof text, "%s@%d", name, score);
  // length is the count snprintf would write. A negative result, or one that did not fit text,
  // fails while out is still empty.
  if (length < 0 || length >= static_cast<int>(sizeof text)) return false;
  size_t size = static_cast<size_t>(length);
  // The output needs room for size scrambled characters, the check character and the NUL.
  if (size + 2 > capacity) return false;
  for (size_t i = 0; i < size; ++i) out[i] = ShiftMessageChar(text[size - 1 - i]);
  out[size] = MessageCheckChar(text, size);
  out[size + 1] = '\0';
  return true;
}
