// A shipped stage played along the route the stage compiler's solver found, in whichever build of the
// rules the test program links: the route's moves are steered frame by frame from the player's
// position at a fixed step per frame, with the enemies taken off the stage.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "game/core/game_globals.h"

// The steps a frame can carry the player: the smallest the replays ever used, one between, and the
// largest the frame time allows.
inline constexpr float ReplaySteps[] = {2.0f, 5.0f, 8.0f};

std::string StageName(int episode, int stage);

// One replay: the step, the episode and the stage; every shipped stage at every step, and the case's
// name ("e1s1_step5").
using ReplayCase = std::tuple<float, int, int>;
inline auto EveryReplayCase() {
  return ::testing::Combine(::testing::ValuesIn(ReplaySteps), ::testing::Range(1, EpisodeCount + 1),
                            ::testing::Range(1, StagesPerEpisode + 1));
}
std::string ReplayCaseName(const ::testing::TestParamInfo<ReplayCase>& info);

// The frame time at which the player's walk is the given step (its limit included).
float FrameTimeForStep(float step);

// Started on hard's clock with seed 1 and no enemies; the caller has made the stage's files readable.
// The frame time is left for the caller to set after the start, since a start may measure frames.
void StartReplayStage(int episode, int stage);

// Plays the route of the running stage, one runFrame per frame with the frame's input word, and
// checks that every gold is taken and the stage ends at the door. A failed check names the move,
// the frame and where the player got stuck.
void ReplayRoute(const std::string& routesFile, int episode, int stage, float step,
                 const std::function<void(uint32_t)>& runFrame);
