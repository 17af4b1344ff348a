// The classic episode screen: a choice starts the game behind the blocking curtain within its frame,
// Escape is looked at only after the choice, and nothing of a choice outlives a return to the title.
#include <gtest/gtest.h>

#include "classic/states/classic_state_machine.h"
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_screens.h"
#include "game/objects/game_objects.h"
#include "tests/classic/display/classic_display_fixture.h"
#include "tests/support/episode_cursor_walk.h"

namespace {

class EpisodeChoiceTest : public ClassicDisplayTest {
 protected:
  void SetUp() override {
    ClassicDisplayTest::SetUp();
    for (NumberSetting& progress : EpisodeProgress) progress = 1;
    EnterEpisodeChoice();
    RunGameFrame(0);  // Enter seen up: the next press chooses
  }
  // Moves the cursor to episode 2's row, so that a choice loads pictures other than the start's.
  void PointAtEpisodeTwo() {
    RunGameFrame(InputDown);
    RunGameFrame(0);
    ASSERT_EQ(MenuItem, 1);
  }
};

TEST_F(EpisodeChoiceTest, AChoiceStartsTheStageWithinItsFrame) {
  PointAtEpisodeTwo();
  RunGameFrame(InputEnter);
  EXPECT_EQ(GameState, StateStageIntro);
  EXPECT_EQ(LastEpisode, 2);
  EXPECT_EQ(LastStage, 1);
  EXPECT_EQ(Episode, 2);
  EXPECT_EQ(Lives, 5);
  EXPECT_NE(FindObject(ObjPlayer, 1), nullptr);
  EXPECT_EQ(FindObject(ObjMenuCursor, 1), nullptr);
}

// The cursor stands 27 pixels left of the chosen stage's box, as in the main edition.
TEST_F(EpisodeChoiceTest, TheCursorFollowsTheChosenStageOnEntryLeftRightAndARowChange) {
  WalkTheEpisodeCursor(
      [] {
        EnterEpisodeChoice();
        RunGameFrame(0);
      },
      [](uint32_t flags) {
        RunGameFrame(flags);
        RunGameFrame(0);
      });
}

TEST_F(EpisodeChoiceTest, EnterWithEscapeKeepsTheChoiceThenReturnsToTheTitle) {
  PointAtEpisodeTwo();
  RunGameFrame(InputEnter | InputEscape);
  EXPECT_EQ(LastEpisode, 2);
  EXPECT_EQ(LastStage, 1);
  EXPECT_EQ(Episode, 2);
  EXPECT_EQ(GameState, StateTitleMenu);
}

TEST_F(EpisodeChoiceTest, AfterAChoiceAndEscapeTheNextVisitWaitsForAChoice) {
  RunGameFrame(InputEnter);
  RunGameFrame(InputEscape);
  ASSERT_EQ(GameState, StateTitleMenu);
  RunGameFrame(0);
  RunGameFrame(InputEnter);  // one player
  ASSERT_EQ(GameState, StateEpisodeChoice);
  for (int frame = 0; frame < 3; ++frame) RunGameFrame(0);
  EXPECT_EQ(GameState, StateEpisodeChoice);
}

}  // namespace
