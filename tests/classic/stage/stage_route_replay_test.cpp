// Every shipped stage played through the classic build of the game module along the route the stage
// compiler's solver found, at every step a frame can carry the player, on the classic's stage picture
// and state machine; the stage must end at the door with every gold taken, on hard's clock.
#include <gtest/gtest.h>

#include "classic/states/classic_state_machine.h"
#include "game/core/game_globals.h"
#include "tests/classic/display/classic_display_fixture.h"
#include "tests/stage_replay/route_replay.h"

namespace {

class ClassicRouteReplayTest : public ClassicDisplayTest,
                               public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ClassicRouteReplayTest, TheSolverRouteTakesEveryGoldAndReachesTheDoor) {
  const auto [step, episode, stage] = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartReplayStage(episode, stage));
  FrameTime = FrameTimeForStep(step);
  ReplayRoute(QUARVEL_DATA_DIR "/stage_routes.txt", episode, stage, step, RunGameFrame);
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, ClassicRouteReplayTest, EveryReplayCase(), ReplayCaseName);

}  // namespace
