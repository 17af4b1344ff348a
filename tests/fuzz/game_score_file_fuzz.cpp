// Fuzz target: any bytes as "scores.txt", read into the table, drawn, saved and read again; every name
// must stay NUL-terminated within its row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/scores/score_file.h"
#include "game/scores/score_table.h"
#include "tests/fuzz/game_fuzz_input.h"

namespace {

void CheckScoreNames() {
  for (const ScoreEntry& row : ScoreTable)
    if (strnlen(row.name, ScoreNameSize) == ScoreNameSize) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartGameFuzzInput(ScoreFileName, data, size);
  LoadScoreFile();
  CheckScoreNames();
  DrawScoreTable(-1);
  SaveScoreFile();
  LoadScoreFile();
  CheckScoreNames();
  return 0;
}
