// Every shipped stage started as a game starts it, from the episode screen, and then left alone at
// 60 frames a second: a player who has not moved yet must have a moment to look at the stage before
// an enemy catches it, on every difficulty, with one player and with two (the second one's enemy
// standing still too).
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <tuple>

#include "game/core/game_globals.h"
#include "game/core/game_random.h"
#include "game/core/platform_ops.h"
#include "game/menus/menu_screens.h"
#include "game/stage/level_file.h"
#include "game/states/game_state_machine.h"
#include "game/transitions/curtain.h"
#include "tests/game/stage/shipped_stage_files.h"
#include "tests/stage_replay/route_replay.h"
#include "tests/support/game_test.h"

namespace {

constexpr float FrameMs = 1000.0f / 60.0f;
// The moment to look, in seconds of play, by difficulty; the first five stages, where the game
// teaches, give it on every difficulty.
constexpr float LookSeconds[] = {6.0f, 4.0f, 3.0f};
constexpr float TutorialLookSeconds = 6.0f;
constexpr int TutorialStages = 5;
// The curtain and the get-ready intro take a few seconds; this is far more.
constexpr int IntroFrameLimit = 60 * 60;

const char* const DifficultyNames[] = {"easy", "normal", "hard"};

std::string StageInstanceName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  return StageName(std::get<0>(info.param), std::get<1>(info.param));
}

float LookSecondsFor(int episode, int stage, int difficulty) {
  return episode == 1 && stage <= TutorialStages ? TutorialLookSeconds : LookSeconds[difficulty];
}

class StageStandingStartTest : public GameTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const auto [episode, stage] = GetParam();
    CopyShippedFile(StageName(episode, stage) + ".pak");
    CopyShippedFile("timing.ini");
  }

  void RunFrame() {
    UpdateGame();
    ShowFrame();
    platform.draws.clear();  // thousands of frames: keep the double's logs small
    platform.sounds.clear();
  }

  // Chooses the stage on the episode screen and runs the curtain and the intro with no key down;
  // false when play never began.
  bool StartFromEpisodeScreen(int episode, int stage, int difficulty, bool twoPlayers) {
    ResetGameModule();
    if (!LoadStageTimes()) return false;
    FrameTime = FrameMs;
    SeedGameRandom(1);
    Difficulty = difficulty;
    TwoPlayerMode = twoPlayers;
    EpisodeProgress[episode - 1] = stage;
    LastEpisode = episode;
    LastStage = stage;
    EnterEpisodeChoice();
    ChosenEpisode = episode;
    StartCurtain();
    for (int frame = 0; frame < IntroFrameLimit && GameState != StatePlaying; ++frame) RunFrame();
    return GameState == StatePlaying && Episode == episode && Stage == stage;
  }

  // Seconds of play until the state leaves play (the player caught), at most limit.
  float SecondsStandingStill(float limit) {
    int frames = 0;
    while (GameState == StatePlaying && frames * FrameMs < limit * 1000.0f) {
      RunFrame();
      ++frames;
    }
    return GameState == StatePlaying ? limit : frames * FrameMs / 1000.0f;
  }
};

TEST_P(StageStandingStartTest, AStillPlayerIsNotCaughtBeforeItHasLookedAround) {
  const auto [episode, stage] = GetParam();
  for (int difficulty : {DifficultyEasy, DifficultyNormal, DifficultyHard}) {
    for (bool twoPlayers : {false, true}) {
      std::ostringstream start;
      start << StageName(episode, stage) << ' ' << DifficultyNames[difficulty] << ", "
            << (twoPlayers ? "two players" : "one player");
      ASSERT_TRUE(StartFromEpisodeScreen(episode, stage, difficulty, twoPlayers))
          << start.str() << ": play never began (state " << GameState << ')';
      const float needed = LookSecondsFor(episode, stage, difficulty);
      const float survived = SecondsStandingStill(needed);
      EXPECT_GE(survived, needed) << start.str() << ": caught after " << std::fixed << std::setprecision(2)
                                  << survived << " s of play";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, StageStandingStartTest,
                         ::testing::Combine(::testing::Range(1, EpisodeCount + 1),
                                            ::testing::Range(1, StagesPerEpisode + 1)),
                         StageInstanceName);

}  // namespace
