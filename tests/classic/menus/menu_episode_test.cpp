// The classic episode screen: a choice starts the game behind the blocking curtain within its frame,
// Escape is looked at only after the choice, and nothing of a choice outlives a return to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "classic/states/classic_state_machine.h"
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_screens.h"
#include "game/objects/game_objects.h"
#include "tests/classic/display/classic_display_fixture.h"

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
  for (int stage : {1, 2, 9, 10, 11, 20}) {
    auto tap = [](uint32_t flags) {
      RunGameFrame(flags);
      RunGameFrame(0);
    };
    auto expectCursorAt = [&](int chosen, const char* after) {
      const GameObject* cursor = FindObject(ObjMenuCursor, 1);
      ASSERT_NE(cursor, nullptr) << stage << " " << after;
      EXPECT_EQ(Stage, chosen) << stage << " " << after;
      EXPECT_EQ(cursor->x, static_cast<float>(215 + StageBoxOffset(chosen))) << stage << " " << after;
    };
    // Row 3's progress is below the stage, so moving to it pulls the stage down (stage 1 stays).
    const int progress[] = {21, 21, std::max(1, stage - 1), 1, 1};
    std::copy(std::begin(progress), std::end(progress), EpisodeProgress);
    LastStage = stage;
    LastEpisode = 1;
    EnterEpisodeChoice();
    RunGameFrame(0);
    expectCursorAt(stage, "on entry");
    tap(InputLeft);
    expectCursorAt(std::max(1, stage - 1), "after Left");
    tap(InputRight);
    expectCursorAt(stage == 1 ? 2 : stage, "after Right");
    tap(InputDown);
    tap(InputDown);
    expectCursorAt(std::max(1, stage - 1), "after a row change");
  }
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
