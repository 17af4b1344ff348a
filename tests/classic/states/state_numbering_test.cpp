// The classic state numbers: one stage-end state, so every later state is one lower than in the main
// edition, and the shared code's outro state is the classic stage end.
#include <gtest/gtest.h>

#include "game/core/game_globals.h"

namespace {

TEST(ClassicStateNumbering, StatesCarryTheClassicValues) {
  const struct {
    int state;
    int value;
  } table[] = {
      {StateNone, 0},          {StateTitleMenu, 1},     {StateHelp, 2},        {StateOptions, 3},
      {StateEpisodeChoice, 4}, {StateStageIntro, 5},    {StatePlaying, 6},     {StatePaused, 7},
      {StateStageCleared, 8},  {StateStageOutro, 8},    {StateEpisodeCleared, 9}, {StatePlayerDying, 10},
      {StateNameEntry, 11},    {StateGameOver, 12},     {StateCredits, 13},    {StateQuit, 14},
  };
  for (const auto& row : table) EXPECT_EQ(row.state, row.value);
}

}  // namespace
