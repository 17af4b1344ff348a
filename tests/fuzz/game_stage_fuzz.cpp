// Fuzz target: any bytes as the stage file of episode 1, stage 1, started as a stage starts and then
// played for two seconds of frames, with input words drawn from the same bytes (moves, bombs, pauses).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/game_globals.h"
#include "game/core/game_random.h"
#include "game/core/input_flags.h"
#include "game/stage/stage_grid.h"
#include "game/states/game_state_machine.h"
#include "tests/fuzz/game_fuzz_input.h"

namespace {

constexpr int PlayedFrames = 120;
constexpr uint32_t PlayerKeys = InputDown | InputLeft | InputRight | InputUp | InputBomb | InputPause |
                                InputP2Down | InputP2Left | InputP2Right | InputP2Up;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartGameFuzzInput("mosk/e1s1.pak", data, size);
  FrameTime = 16.0f;
  SeedGameRandom(uint32_t(size));
  Difficulty = int(size % 3);
  TwoPlayerMode = size % 2 == 1;
  Episode = Stage = 1;
  for (int32_t& seconds : StageTimeTable) seconds = 100;
  StartStage();
  if (GameState == StateStageIntro) GameState = StatePlaying;
  std::vector<uint32_t> words;
  for (int frame = 0; frame < PlayedFrames; ++frame) {
    uint32_t bits = size ? uint32_t(data[(size_t(frame) * 7919) % size]) * 0x01010101u : 0;
    words.push_back(bits & PlayerKeys & ~(frame % 4 ? 0u : uint32_t{InputPause}));
  }
  TestPlatform().SetInputScript(words);
  for (int frame = 0; frame < PlayedFrames && GameState != StateQuit; ++frame) {
    UpdateGame();
    ShowFrame();
  }
  ResetGameModule();
  return 0;
}
