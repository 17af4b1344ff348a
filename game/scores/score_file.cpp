// Writing and reading the local score file in its substituted, check-byte form.
#include "game/scores/score_file.h"

#include <cstdint>
#include <cstdio>

#include "game/core/platform_ops.h"
#include "game/files/text_scanner.h"
#include "game/files/disk/whole_file.h"
#include "game/scores/score_codec.h"
#include "game/scores/score_table.h"

const char* const ScoreFileName = "scores.txt";

namespace {
constexpr size_t ScoreFileCapacity = 512;
}

void SaveScoreFile() {
  unsigned char bytes[ScoreFileCapacity + 1] = {};
  size_t length = 0;
  for (const ScoreEntry& row : ScoreTable) {
    // Seven rows of at most 11 + 1 + 11 + 1 characters always fit.
    int written = std::snprintf(reinterpret_cast<char*>(bytes) + length, ScoreFileCapacity - length,
                                "%.11s %d\n", row.name, row.score);
    if (written > 0) length += static_cast<size_t>(written);
  }
  uint32_t sum = 0;
  for (size_t i = 0; i < length; ++i) {
    bytes[i] = SubstituteScoreFileByte(bytes[i]);
    sum += bytes[i];
  }
  bytes[length] = FoldScoreFileSum(sum);
  ReplaceWholeFile(DataPath(ScoreFileName), bytes, length + 1);
}

void LoadScoreFile() {
  unsigned char bytes[ScoreFileCapacity] = {};
  size_t size = 0;
  if (ReadWholeFile(DataPath(ScoreFileName), bytes, sizeof bytes, size) != WholeFileRead::Ok) return;
  if (size == 0) return;
  size_t textLength = size - 1;
  uint32_t sum = 0;
  for (size_t i = 0; i < textLength; ++i) sum += bytes[i];
  if (FoldScoreFileSum(sum) != bytes[textLength]) return;

  char text[ScoreFileCapacity] = {};
  for (size_t i = 0; i < textLength; ++i) text[i] = static_cast<char>(RestoreScoreFileByte(bytes[i]));
  TextScanner scanner(text, textLength);
  for (ScoreEntry& row : ScoreTable) {
    if (scanner.AtEnd()) break;
    // The name runs up to the first white space, so a row with an empty name reads back empty.
    scanner.ReadWordHere(row.name, sizeof row.name);
    int32_t score;
    if (scanner.ReadInt(score)) row.score = score;
    scanner.SkipPastLineFeed();
  }
}
