// Every shipped stage played through the main build of the game module along the route the stage
// compiler's solver found, at every step a frame can carry the player; the stage must end at the door
// with every gold taken, on hard's clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/game_globals.h"
#include "game/states/game_state_machine.h"
#include "tests/game/stage/shipped_stage_files.h"
#include "tests/stage_replay/route_replay.h"
#include "tests/support/game_test.h"

namespace {

namespace fs = std::filesystem;

class StageRouteReplayTest : public GameTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(StageRouteReplayTest, TheSolverRouteTakesEveryGoldAndReachesTheDoor) {
  const auto [step, episode, stage] = GetParam();
  CopyShippedFile(StageName(episode, stage) + ".pak");
  CopyShippedFile("timing.ini");
  ASSERT_NO_FATAL_FAILURE(StartReplayStage(episode, stage));
  FrameTime = FrameTimeForStep(step);
  ReplayRoute((fs::path(QUARVEL_DATA_DIR) / "stage_routes.txt").string(), episode, stage, step, [this](uint32_t word) {
    platform.SetInputScript({word});
    UpdateGame();
    ShowFrame();
    // Thousands of frames per stage: keep the double's logs from growing.
    platform.draws.clear();
    platform.sounds.clear();
  });
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, StageRouteReplayTest, EveryReplayCase(), ReplayCaseName);

}  // namespace
