// The classic state numbers: one stage-end state, so every later state is one lower than in the main
// edition, and the shared code's outro state is the classic stage end.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

#include "game/core/game_globals.h"

namespace {

TEST(ClassicStateNumbering, TheStageEndServesAsTheOutroAndTheStatesRunOnWithoutAGap) {
  EXPECT_EQ(StateStageOutro, StateStageCleared);
  // Every classic state in its order; each one's number is its place.
  const int inOrder[] = {StateNone,         StateTitleMenu,   StateHelp,           StateOptions,
                         StateEpisodeChoice, StateStageIntro,  StatePlaying,        StatePaused,
                         StateStageCleared,  StateEpisodeCleared, StatePlayerDying, StateNameEntry,
                         StateGameOver,      StateCredits,     StateQuit};
  for (size_t place = 0; place < std::size(inOrder); ++place) EXPECT_EQ(inOrder[place], int(place));
}

}  // namespace
