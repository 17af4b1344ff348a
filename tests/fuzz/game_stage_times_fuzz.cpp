// Fuzz target: any bytes as the stage-time table, then a stage started on each difficulty with its
// clock drawn in the HUD and its time bonus counted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/core/game_globals.h"
#include "game/player/player_rules.h"
#include "game/stage/level_file.h"
#include "game/states/game_state_machine.h"
#include "tests/fuzz/game_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartGameFuzzInput("mosk/timing.ini", data, size);
  static const bool stageWritten =
      (WriteDataFile("mosk/e1s1.pak", std::string(StageFileGridOffset, '\0') + "1"), true);
  (void)stageWritten;
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    ResetGameModule();
    if (!LoadStageTimes()) return 0;
    Difficulty = difficulty;
    Episode = Stage = 1;
    StartStage();
    GameState = StatePlaying;
    UpdateGame();
    ShowFrame();
    AddTimeBonus();
  }
  ResetGameModule();
  return 0;
}
