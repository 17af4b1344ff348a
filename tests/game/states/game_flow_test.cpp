// Whole games through UpdateGame from the title screen: a stage won and the next one started, games
// lost to game over and to the name entry, and an episode's end leading into the next episode.
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/input_flags.h"
#include "game/menus/menu_screens.h"
#include "game/scores/score_table.h"
#include "game/sound/sound_table.h"
#include "tests/game/states/stage_states_fixture.h"
#include "tests/support/online_scores_double.h"
#include "tests/support/typed_letters_double.h"

namespace {

class GameFlowTest : public StageStatesTest {
 protected:
  void SetUp() override {
    StageStatesTest::SetUp();
    TestOnlineScores().Reset();
    WriteEpisode(1);
    WriteEpisode(2);
    for (int& progress : EpisodeProgress) progress = 1;  // as a first settings file has it
    EnterMainMenu();  // as the start-up does
  }

  // A frame with a key pressed, then one with it released, as a player taps a key.
  void Tap(uint32_t flags) {
    Frame(flags);
    Frame(0);
  }

  // Frames with one input word until done(), calling seen() after each frame; returns the frames.
  int RunWatching(const std::function<bool()>& done, uint32_t flags, const std::function<void()>& seen,
                  int limit = 20000) {
    int frames = 0;
    while (!done() && frames < limit) {
      Frame(flags);
      seen();
      ++frames;
    }
    return frames;
  }

  bool DrawnAt(const std::string& source, int sx, int sy, int x, int y) const {
    for (const DrawCall& d : platform.DrawsOf(source))
      if (d.sourceX == sx && d.sourceY == sy && d.destX == x && d.destY == y) return true;
    return false;
  }

  bool ScreenPictureDrawn(const std::string& name) const {
    const auto draws = platform.DrawsOf(name);
    return !draws.empty() && draws[0].destX == 0 && draws[0].destY == 0 && draws[0].width == 800 &&
           draws[0].height == 600 && !draws[0].keyed;
  }

  // From the title screen: one player, the episode row given by downs, Enter, and the curtain.
  void StartGameFromTitle(int downs = 0) {
    Frame(0);
    ASSERT_TRUE(ScreenPictureDrawn("pres.bmp"));
    Frame(InputEnter);
    ASSERT_EQ(GameState, StateEpisodeChoice);
    Frame(0);
    ASSERT_TRUE(ScreenPictureDrawn("episode.bmp"));
    for (int i = 0; i < downs; ++i) Tap(InputDown);
    Frame(InputEnter);
    bool panelsShut = false;
    RunWatching([] { return GameState != StateEpisodeChoice; }, 0, [&] {
      panelsShut |= DrawnAt("panel1.bmp", 0, 0, 0, 0) && DrawnAt("panel2.bmp", 0, 0, 0, 300);
    });
    ASSERT_EQ(GameState, StateStageIntro);
    EXPECT_TRUE(panelsShut);
  }

  // The intro under the opening curtain, until play.
  void RunIntro() {
    bool banner = false;
    RunWatching([] { return GameState != StateStageIntro; }, 0,
                [&] { banner |= DrawnAt("sprites.bmp", 209, 71, 300, 285); });
    ASSERT_EQ(GameState, StatePlaying);
    EXPECT_TRUE(banner);
  }
};

TEST_F(GameFlowTest, TitleToEpisodeToPlayToDoorToCountDownToOutroToNextStage) {
  StartGameFromTitle();
  EXPECT_EQ(Stage, 1);
  EXPECT_EQ(Episode, 1);
  Frame(0);
  EXPECT_TRUE(ScreenPictureDrawn("bg1.bmp"));
  RunIntro();

  bool doorText = false, hud = false;
  RunWatching([] { return GameState != StatePlaying; }, InputRight, [&] {
    hud |= DrawnAt("sprites.bmp", 0, 375, 0, 576);
    doorText |= DoorOpen && DrawnAt("sprites.bmp", 266 + 149, 362, 300, 295);  // 'F' of "Find"
  });
  ASSERT_EQ(GameState, StateStageCleared);
  EXPECT_TRUE(hud);
  EXPECT_TRUE(doorText);
  EXPECT_EQ(EpisodeProgress[0], 2);
  const int doorScore = Score;
  EXPECT_GT(doorScore, 0);

  bool clearedBanner = false;
  const float timeLeft = StageTime;
  const int countDown = RunWatching([] { return GameState != StateStageCleared; }, 0,
                                    [&] { clearedBanner |= DrawnAt("sprites.bmp", 209, 132, 300, 285); });
  EXPECT_TRUE(clearedBanner);
  EXPECT_EQ(GameState, StateStageOutro);
  EXPECT_EQ(countDown, static_cast<int>((timeLeft + 1.999f) / 2.0f) + 1);
  EXPECT_EQ(Score, doorScore + 10 * (countDown - 1));

  RunWatching([] { return GameState != StateStageOutro; }, 0, [] {});
  EXPECT_EQ(GameState, StateStageIntro);
  EXPECT_EQ(Stage, 2);
  EXPECT_EQ(MusicTrack, 1);
  EXPECT_EQ(Lives, 5);
  RunIntro();
}

TEST_F(GameFlowTest, AGameLostToGameOverReturnsToTheTitle) {
  for (ScoreEntry& row : ScoreTable) row.score = 100000;
  StartGameFromTitle();
  RunIntro();
  int lostLives = 0;
  bool dyingBanner = false, gameOverBanner = false;
  while (GameState != StateTitleMenu && lostLives < 10) {
    StageTime = 0.001f;  // the clock runs out in this frame
    Frame(0);
    ASSERT_EQ(GameState, StatePlayerDying);
    ++lostLives;
    RunWatching([] { return GameState == StatePlaying || GameState == StateTitleMenu; }, 0, [&] {
      dyingBanner |= DrawnAt("sprites.bmp", 209, 101, 300, 285);
      gameOverBanner |= DrawnAt("sprites.bmp", 209, 166, 300, 285);
    });
  }
  EXPECT_EQ(lostLives, 5);
  EXPECT_TRUE(dyingBanner);
  EXPECT_TRUE(gameOverBanner);
  EXPECT_EQ(GameState, StateTitleMenu);
  EXPECT_EQ(Lives, 0);
  EXPECT_EQ(MusicTrack, 0);
  // And back to a game from the title.
  StartGameFromTitle();
  EXPECT_EQ(Lives, 5);
  EXPECT_EQ(Score, 0);
}

TEST_F(GameFlowTest, AGameLostWithABestScoreGoesToTheNameEntryAndThenTheTitle) {
  StartGameFromTitle();
  RunIntro();
  Score = 700;
  Lives = 1;
  StageTime = 0.001f;
  Frame(0);
  bool gameOverBanner = false;
  RunWatching([] { return GameState != StatePlayerDying; }, 0,
              [&] { gameOverBanner |= DrawnAt("sprites.bmp", 209, 166, 300, 285); });
  ASSERT_EQ(GameState, StateNameEntry);
  EXPECT_FALSE(gameOverBanner);
  EXPECT_EQ(ScoreTable[0].score, 700);
  Frame(InputEnter);  // no name typed yet: refused
  EXPECT_EQ(GameState, StateNameEntry);
  HoldLetters("Q");
  Frame(0);
  HoldLetters("");
  Frame(0);
  Frame(InputEnter);
  EXPECT_EQ(GameState, StateTitleMenu);
  ASSERT_EQ(TestOnlineScores().submits.size(), 1u);
  EXPECT_EQ(TestOnlineScores().submits[0].name, "Q");
  EXPECT_EQ(TestOnlineScores().submits[0].score, 700);
}

TEST_F(GameFlowTest, AnEpisodesEndLeadsIntoTheNextEpisode) {
  EpisodeProgress[0] = 20;
  for (ScoreEntry& row : ScoreTable) row.score = 100000;
  StartGameFromTitle();
  EXPECT_EQ(Stage, 20);
  RunIntro();
  RunWatching([] { return GameState != StatePlaying; }, InputRight, [] {});
  ASSERT_EQ(GameState, StateEpisodeCleared);
  EXPECT_EQ(EpisodeProgress[0], 21);
  bool episodeBanner = false;
  RunWatching([] { return GameState != StateEpisodeCleared; }, 0,
              [&] { episodeBanner |= DrawnAt("sprites.bmp", 177, 451, 253, 286); });
  EXPECT_TRUE(episodeBanner);
  ASSERT_EQ(GameState, StateStageIntro);
  EXPECT_EQ(Episode, 2);
  EXPECT_EQ(Stage, 1);
  EXPECT_EQ(LastEpisode, 2);
  Frame(0);
  EXPECT_TRUE(ScreenPictureDrawn("bg2.bmp"));
  RunIntro();
  // Escape with no best score leaves for the title; its row of the episode screen is the new episode.
  Frame(InputEscape);
  EXPECT_EQ(GameState, StateTitleMenu);
  Frame(0);
  Frame(InputEnter);
  EXPECT_EQ(GameState, StateEpisodeChoice);
  EXPECT_EQ(MenuItem, 1);
  EXPECT_EQ(Stage, 1);
}

TEST_F(GameFlowTest, OptionsAndBackThenCreditsQuit) {
  Frame(0);
  Tap(InputDown);
  Tap(InputDown);
  Frame(InputEnter);
  ASSERT_EQ(GameState, StateOptions);
  Frame(0);
  EXPECT_TRUE(ScreenPictureDrawn("options.bmp"));
  Frame(InputEscape);
  ASSERT_EQ(GameState, StateTitleMenu);
  Frame(0);
  const auto live = platform.LivePictureNames();
  EXPECT_EQ(std::find(live.begin(), live.end(), "options_cadre.bmp"), live.end());
  Tap(InputUp);  // to the last item, quit
  Frame(InputEnter);
  ASSERT_EQ(GameState, StateCredits);
  Frame(0);
  EXPECT_TRUE(ScreenPictureDrawn("credit.bmp"));
  Frame(InputEnter);
  EXPECT_EQ(GameState, StateQuit);
}

}  // namespace
