// Fuzz target: any bytes as the score service's reply in transport form, read into the table, drawn and
// saved; every name must stay NUL-terminated within its row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/online/online_scores.h"
#include "game/scores/score_file.h"
#include "game/scores/score_table.h"
#include "tests/fuzz/game_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartGameFuzzInput(ScoreFileName, nullptr, 0);
  ReadScoreReply(reinterpret_cast<const char*>(data), size);
  for (const ScoreEntry& row : ScoreTable)
    if (strnlen(row.name, ScoreNameSize) == ScoreNameSize) std::abort();
  DrawScoreTable(-1);
  SaveScoreFile();
  return 0;
}
