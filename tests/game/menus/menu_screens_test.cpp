// Menu screens: the cursor and its latches, the options' edges and sounds, the episode screen's
// bounds and bars, and what each screen draws where.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_cursor.h"
#include "game/menus/menu_layout.h"
#include "game/menus/menu_screens.h"
#include "game/menus/menu_state.h"
#include "game/objects/object_list.h"
#include "game/sound/sound_table.h"
#include "game/states/game_state_machine.h"
#include "game/transitions/curtain.h"
#include "tests/support/effects_volume_double.h"
#include "tests/support/episode_cursor_walk.h"
#include "tests/support/game_test.h"

namespace {

class MenuScreensTest : public GameTest {
 protected:
  // Every screen draws from the sprite sheet. The fixed 16 ms frame is what the curtain test
  // counts on: a 2000 ms hold is 125 frames.
  void SetUp() override {
    GameTest::SetUp();
    SpriteSurface = LoadPicture(nullptr, "sprites.bmp", 0, 0);
    FrameTime = 16.0f;
  }

  // One frame of the current state with this input word; the frame's draws are kept alone.
  void Frame(uint32_t flags = 0) {
    // Both lists are cleared before the update, so each assertion sees only this frame's draws and
    // sounds.
    platform.draws.clear();
    platform.sounds.clear();
    platform.SetInputScript({flags});
    UpdateGame();
    ShowFrame();
  }

  // Presses a key for one frame and releases it for one.
  void Tap(uint32_t flags) {
    Frame(flags);
    Frame(0);
  }

  // Callers dereference the result, so the screen under test must have made a cursor object.
  GameObject* Cursor() const { return FindObject(ObjMenuCursor, 1); }

  // Only effect plays are kept, in order; other sound calls, such as volume changes, are skipped.
  std::vector<int> EffectsPlayed() const {
    std::vector<int> ids;
    for (const SoundCall& s : platform.sounds)
      if (s.op == SoundOp::PlayEffect) ids.push_back(s.id);
    return ids;
  }

  // The draws of sprite-sheet regions whose source starts at (sx, sy).
  std::vector<DrawCall> SheetDraws(int sx, int sy) const {
    // Matched by source corner only, so a region drawn at any size or place counts.
    std::vector<DrawCall> found;
    for (const DrawCall& d : platform.DrawsOf("sprites.bmp"))
      if (d.sourceX == sx && d.sourceY == sy) found.push_back(d);
    return found;
  }
};

TEST_F(MenuScreensTest, CursorWrapsBothWaysAndEachPressMovesOnce) {
  EnterMainMenu();
  Frame(InputUp);  // from the first item to the last
  EXPECT_EQ(MenuItem, TitleCredits);
  // Title items sit 25 pixels apart from y 258, so the fourth item, the credits, is at 258 + 3 *
  // 25 = 333.
  EXPECT_EQ(Cursor()->y, 258 + 3 * 25);
  EXPECT_EQ(EffectsPlayed(), std::vector<int>{SfxRollover});
  Frame(InputUp);  // still held: nothing
  EXPECT_EQ(MenuItem, TitleCredits);
  EXPECT_TRUE(EffectsPlayed().empty());
  // A released frame is needed before the next press can move the cursor.
  Frame(0);
  Frame(InputDown);  // from the last to the first
  EXPECT_EQ(MenuItem, TitleOnePlayer);
  EXPECT_EQ(Cursor()->y, 258);
}

// Here the arguments are three items, 40 pixels apart from y 200, with x 100.
TEST_F(MenuScreensTest, ACallerWithItsOwnItemsMovesTheCursorBetweenThemAndItKeepsItsX) {
  FreeAllObjects();
  CreateObject(ObjMenuCursor, 100, 200);
  MenuItem = 0;
  // Down from item 0 moves to item 1 at y 200 + 40 = 240.
  EXPECT_EQ(UpdateMenuCursor(3, 40, 100, 200, InputDown), 0);
  EXPECT_EQ(MenuItem, 1);
  EXPECT_EQ(Cursor()->y, 240);
  EXPECT_EQ(UpdateMenuCursor(3, 40, 999, 200, 0), 0);  // the x given is not the cursor's
  EXPECT_EQ(UpdateMenuCursor(3, 40, 999, 200, InputUp), 0);
  // The empty-input frames between presses release the latch; without them the next Up would be
  // ignored.
  EXPECT_EQ(UpdateMenuCursor(3, 40, 999, 200, 0), 0);
  EXPECT_EQ(UpdateMenuCursor(3, 40, 999, 200, InputUp), 0);  // from the first to the last
  EXPECT_EQ(Cursor()->y, 280);
  // The cursor keeps the x it was made with, 100, though 999 is passed.
  EXPECT_EQ(Cursor()->x, 100);
  EXPECT_EQ(UpdateMenuCursor(3, 40, 999, 200, InputEnter), 3);
}

TEST_F(MenuScreensTest, AnEnterThatChoseOnOneScreenDoesNotActOnTheNext) {
  EnterMainMenu();
  Frame(InputEnter);  // held since before the screen: not a choice
  EXPECT_EQ(GameState, StateTitleMenu);
  Frame(0);
  Frame(InputDown);
  Frame(0);
  Frame(InputDown);
  Frame(0);
  Frame(InputEnter);  // options
  EXPECT_EQ(GameState, StateOptions);
  // Only one click: the Enter that chose Options.
  EXPECT_EQ(EffectsPlayed(), std::vector<int>{SfxClick});
  // Enter held for three more frames on the options screen must not choose any of its items.
  for (int i = 0; i < 3; ++i) Frame(InputEnter);
  EXPECT_EQ(GameState, StateOptions);
  EXPECT_FALSE(EnterLatch);
}

TEST_F(MenuScreensTest, TitleMenuItemsLeadToTheirScreens) {
  struct Case {
    TitleItem item;
    int state;
    bool twoPlayers;
  };
  for (const Case& c : {Case{TitleOnePlayer, StateEpisodeChoice, false},
                        Case{TitleTwoPlayers, StateEpisodeChoice, true}, Case{TitleOptions, StateOptions, false},
                        Case{TitleCredits, StateCredits, false}}) {
    EnterMainMenu();
    // TwoPlayerMode starts opposite to what the item should set, so a choice that left it alone
    // would fail.
    TwoPlayerMode = !c.twoPlayers;
    Frame(0);
    while (MenuItem != c.item) Tap(InputDown);
    Frame(InputEnter);
    EXPECT_EQ(GameState, c.state) << c.item;
    // Only the episode choice is checked for the player count.
    if (c.state == StateEpisodeChoice) {
      EXPECT_EQ(TwoPlayerMode, c.twoPlayers);
    }
  }
  Frame(InputEscape);  // the credits: Escape quits
  EXPECT_EQ(GameState, StateQuit);
}

TEST_F(MenuScreensTest, TitleScreenDrawsPictureArtScoresAndBobbingCursor) {
  EnterMainMenu();
  EXPECT_EQ(platform.pictureLoads.back().name, "pres.bmp");
  EXPECT_EQ(platform.pictureLoads.back().width, 800);
  Frame(0);
  ASSERT_FALSE(platform.draws.empty());
  // The picture is the frame's first draw: a full 800 by 600 copy with no colour key, so
  // everything else is drawn over it.
  const DrawCall& picture = platform.draws.front();
  EXPECT_EQ(picture.sourceName, "pres.bmp");
  EXPECT_EQ(std::make_tuple(picture.destX, picture.destY, picture.width, picture.height, picture.keyed),
            std::make_tuple(0, 0, 800, 600, false));
  // The title art is drawn once, keyed, from the sheet's corner (1, 74).
  const auto art = SheetDraws(1, 74);
  ASSERT_EQ(art.size(), 1u);
  EXPECT_EQ(std::make_tuple(art[0].destX, art[0].destY, art[0].width, art[0].height, art[0].keyed),
            std::make_tuple(455, 260, 200, 108, true));
  // The cursor starts on the first item, at y 258 like the first title row.
  const auto cursor = SheetDraws(202, 334);
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_EQ(std::make_pair(cursor[0].destX, cursor[0].destY), std::make_pair(418, 258));
  // Seven score rows in the font strip, ranks at x 180 from y 277.
  int ranks = 0;
  // Counted as draws from font row 362 placed at x 180, one per score row.
  for (const DrawCall& d : platform.draws)
    if (d.sourceY == 362 && d.destX == 180) ++ranks;
  EXPECT_EQ(ranks, 7);
  // The bob moves the cursor along x only, over about 8 pixels.
  float low = Cursor()->x, high = Cursor()->x;
  // 200 frames at 16 ms cover 3.2 s, which gives the bob time to reach both ends. The cursor's y
  // must not move on any frame.
  for (int i = 0; i < 200; ++i) {
    Frame(0);
    low = std::min(low, Cursor()->x);
    high = std::max(high, Cursor()->x);
    EXPECT_EQ(Cursor()->y, 258.0f);
  }
  // Peak to peak about 8, with 1.5 pixels of slack for where the sampled frames fall.
  EXPECT_NEAR(high - low, 8.0f, 1.5f);
}

class OptionsTest : public MenuScreensTest {
 protected:
  void SetUp() override {
    MenuScreensTest::SetUp();
    // Each options test starts on the screen after one frame with nothing held.
    EnterOptions();
    Frame(0);
  }
  // The item must be one the cursor can reach, or the loop does not end.
  void GoToItem(int item) {
    while (MenuItem != item) Tap(InputDown);
  }
};

TEST_F(OptionsTest, DrawsFrameSwitchDifficultyAndVolumeBars) {
  HelpTextsOn = true;
  Difficulty = DifficultyNormal;
  EffectsVolume = 5;
  MusicVolume = 100;
  Frame(0);
  const auto frames = platform.DrawsOf("options_cadre.bmp");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(std::make_tuple(frames[0].destX, frames[0].destY, frames[0].width, frames[0].height, frames[0].keyed),
            std::make_tuple(328, 274, 346, 184, false));
  // The frame goes onto the background surface, not the screen.
  EXPECT_EQ(frames[0].target, BackgroundSurface);
  const auto on = SheetDraws(259, 1);
  ASSERT_EQ(on.size(), 1u);
  EXPECT_EQ(std::make_pair(on[0].destX, on[0].destY), std::make_pair(327, 278));
  const auto normal = SheetDraws(331, 32);
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_EQ(std::make_tuple(normal[0].destX, normal[0].destY, normal[0].width), std::make_tuple(440, 326, 120));
  const auto bars = SheetDraws(210, 245);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(std::make_tuple(bars[0].destX, bars[0].destY, bars[0].width), std::make_tuple(328, 379, 14));
  // The effects bar is drawn first and the music bar 49 pixels lower; volume 5 draws 14 pixels and
  // volume 100 draws 280.
  EXPECT_EQ(std::make_tuple(bars[1].destX, bars[1].destY, bars[1].width), std::make_tuple(328, 428, 280));
  EXPECT_EQ(platform.pictureLoads.back().width, 346);

  HelpTextsOn = false;
  Difficulty = DifficultyHard;
  EffectsVolume = 0;
  // Same screen with other values: the switch, label and bar move, but the frame is neither drawn
  // nor loaded again.
  Frame(0);
  EXPECT_EQ(SheetDraws(341, 1).at(0).destX, 442);
  EXPECT_EQ(SheetDraws(461, 32).at(0).destX, 600);
  EXPECT_EQ(SheetDraws(210, 245).at(0).width, 1);
  EXPECT_EQ(platform.DrawsOf("options_cadre.bmp").size(), 1u);
  EXPECT_EQ(platform.pictureLoads.size(), 3u);  // sprites, options.bmp and the frame: loaded once
}

TEST_F(OptionsTest, VolumesOutsideTheirRangeFromTheSettingsDrawTheBarAtItsEnds) {
  const struct {
    int volume;
    int width;
  } cases[] = {{2000000000, 281}, {101, 281}, {-1, 1}, {-2000000000, 1}};
  for (const auto& c : cases) {
    EffectsVolume = MusicVolume = c.volume;
    platform.draws.clear();
    Frame(0);
    const auto bars = SheetDraws(210, 245);
    ASSERT_EQ(bars.size(), 2u) << c.volume;
    EXPECT_EQ(bars[0].width, c.width) << c.volume;
    EXPECT_EQ(bars[1].width, c.width) << c.volume;
  }
}

TEST_F(OptionsTest, HeldRightRaisesTheVolumeOnceAndTheLimitsHold) {
  GoToItem(ItemEffectsVolume);
  EffectsVolume = 90;
  // Cleared so only the calls made from here on are compared.
  EffectsVolumeCalls().clear();
  // One press raises the volume by 5, from 90 to 95, with a click.
  Frame(InputRight);
  EXPECT_EQ(EffectsVolume, 95);
  EXPECT_EQ(EffectsPlayed(), std::vector<int>{SfxClick});
  // Right still held: no further change.
  Frame(InputRight);
  Frame(InputRight);
  EXPECT_EQ(EffectsVolume, 95);
  Tap(InputRight);
  Tap(InputRight);
  EXPECT_EQ(EffectsVolume, 100);
  // At 100 another tap leaves the value at 100 but still sets the volume, as the third recorded
  // call shows.
  Tap(InputRight);
  EXPECT_EQ(EffectsVolume, 100);
  EXPECT_EQ(EffectsVolumeCalls(), (std::vector<int>{95, 100, 100}));

  GoToItem(ItemMusicVolume);
  MusicVolume = 5;
  // Music volume 5 minus 5 is 0. That 0 is passed to the sound layer in the same frame.
  Frame(InputLeft);
  EXPECT_EQ(MusicVolume, 0);
  const auto musicVolume = std::find_if(platform.sounds.begin(), platform.sounds.end(),
                                        [](const SoundCall& s) { return s.op == SoundOp::SetMusicVolume; });
  ASSERT_NE(musicVolume, platform.sounds.end());
  EXPECT_EQ(musicVolume->value, 0);
  Frame(0);
  // A fresh press at 0 stays at 0.
  Frame(InputLeft);
  EXPECT_EQ(MusicVolume, 0);
}

TEST_F(OptionsTest, DifficultyStaysWithinItsThreeLevels) {
  GoToItem(ItemDifficulty);
  Difficulty = DifficultyEasy;
  // Left at easy stays easy. Four Rights from easy end at hard, so no level lies past it.
  Tap(InputLeft);
  EXPECT_EQ(Difficulty, DifficultyEasy);
  for (int i = 0; i < 4; ++i) Tap(InputRight);
  EXPECT_EQ(Difficulty, DifficultyHard);
}

TEST_F(OptionsTest, LeftAndRightTogetherOnHelpTextsLeaveThemOn) {
  HelpTextsOn = false;
  // Each key in the same frame acts and clicks once, and the help texts end on.
  Frame(InputLeft | InputRight);
  EXPECT_TRUE(HelpTextsOn);
  EXPECT_EQ(EffectsPlayed(), (std::vector<int>{SfxClick, SfxClick}));
  Frame(InputRight);  // both still latched
  EXPECT_TRUE(HelpTextsOn);
}

TEST_F(OptionsTest, AnEffectsVolumeOfZeroSilencesMenuSoundsButOptionsStillChange) {
  EffectsVolume = 0;
  GoToItem(ItemDifficulty);
  Difficulty = DifficultyNormal;
  Frame(InputRight);
  EXPECT_EQ(Difficulty, DifficultyHard);
  // Any effect played must be played at volume 0.
  for (const SoundCall& s : platform.sounds)
    if (s.op == SoundOp::PlayEffect) {
      EXPECT_EQ(s.value, 0);
    }
}

TEST_F(OptionsTest, HelpItemClicksTwiceAndBackOrEscapeReturnToTheTitle) {
  GoToItem(4);
  Frame(InputEnter);
  EXPECT_EQ(GameState, StateHelp);
  EXPECT_EQ(EffectsPlayed(), (std::vector<int>{SfxClick, SfxClick}));
  // The frame picture is still loaded on the frame that switches to help.
  EXPECT_NE(OptionsFramePicture, nullptr);
  Frame(InputEnter);  // Enter still down: the help screen waits for its release
  EXPECT_EQ(GameState, StateHelp);
  EXPECT_EQ(OptionsFramePicture, nullptr);  // the help screen frees the frame
  Frame(0);
  Frame(InputEnter);
  EXPECT_EQ(GameState, StateTitleMenu);

  EnterOptions();
  Frame(0);
  // Item 5 leads back to the title.
  GoToItem(5);
  Frame(InputEnter);
  EXPECT_EQ(GameState, StateTitleMenu);
  EnterOptions();
  Frame(InputEscape);
  EXPECT_EQ(GameState, StateTitleMenu);
}

class EpisodeScreenTest : public MenuScreensTest {
 protected:
  // Copies as many progress values as given, from episode one on, before entering the screen.
  void Enter(std::vector<int> progress, int lastStage = -1, int lastEpisode = -1) {
    std::copy(progress.begin(), progress.end(), EpisodeProgress);
    LastStage = lastStage;
    LastEpisode = lastEpisode;
    EnterEpisodeChoice();
    Frame(0);
  }
};

TEST_F(EpisodeScreenTest, EntryTakesTheLastStageAndEpisodeOrTheFirstEpisodesProgress) {
  Enter({21, 1, 1, 1, 1});
  // With no last episode the stage comes from the first episode's progress, capped at 20: progress
  // 21 gives stage 20.
  EXPECT_EQ(Stage, 20);
  EXPECT_EQ(MenuItem, 0);
  // Row 0's cursor stands at y 247; rows lie 35 pixels apart.
  EXPECT_NEAR(Cursor()->y, 247.0f, 0.5f);

  // Last episode 2 gives row 1: LastEpisode counts from 1, MenuItem from 0.
  Enter({5, 8, 1, 1, 1}, 7, 2);
  EXPECT_EQ(Stage, 7);
  EXPECT_EQ(MenuItem, 1);

  Enter({3, 1, 1, 1, 1}, 21, 6);  // out of range counts as none
  EXPECT_EQ(Stage, 3);
  EXPECT_EQ(MenuItem, 0);
}

TEST_F(EpisodeScreenTest, StageStaysWithinProgressAndTwentyAndFollowsTheRow) {
  Enter({3, 21, 1, 1, 1});
  EXPECT_EQ(Stage, 3);
  Tap(InputRight);  // progress 3 is the limit
  EXPECT_EQ(Stage, 3);
  Tap(InputLeft);
  Tap(InputLeft);
  Tap(InputLeft);  // stage 1 is the other
  EXPECT_EQ(Stage, 1);
  Tap(InputDown);  // episode 2, progress 21: the stage is below it and stays
  EXPECT_EQ(Stage, 1);
  // Thirty taps right stop at stage 20, though this episode's progress is 21.
  for (int i = 0; i < 30; ++i) Tap(InputRight);
  EXPECT_EQ(Stage, 20);
  Tap(InputDown);  // episode 3, progress 1: pulled down
  EXPECT_EQ(Stage, 1);
  // Row 2 is 2 * 35 below row 0, with slack for the cursor's motion.
  EXPECT_NEAR(Cursor()->y, 247.0f + 2 * 35, 5.0f);
}

// The cursor stands 27 pixels left of the chosen stage's box: at 215 + its offset in the row.
TEST_F(EpisodeScreenTest, TheCursorFollowsTheChosenStageOnEntryLeftRightAndARowChange) {
  // The shared walk supplies the steps and checks; this test gives it how to enter the screen and
  // how to tap.
  WalkTheEpisodeCursor(
      [this] {
        EnterEpisodeChoice();
        Frame(0);
      },
      [this](uint32_t flags) { Tap(flags); });
}

TEST_F(EpisodeScreenTest, BarsCoverEveryUnlockedStageAndTheBoxMarksTheStage) {
  Enter({1, 10, 20, 21, 11}, 10, 2);
  std::vector<std::tuple<int, int, int>> bars;
  // Each bar spans up to its episode's stage box end, with progress capped at 20. Progress 10
  // gives 171 + 27 = 198, 20 and 21 both give 441 + 35 = 476, and 11 gives 198 + 27 = 225. Rows
  // are 35 apart from y 252.
  for (const DrawCall& d : SheetDraws(52, 276)) bars.push_back({d.destX, d.destY, d.width});
  EXPECT_EQ(bars, (std::vector<std::tuple<int, int, int>>{
                      {242, 252, 19}, {242, 287, 198}, {242, 322, 476}, {242, 357, 476}, {242, 392, 225}}));
  // Stage 10 in episode 2: the box source is 171 along the strip. It is drawn at 242 + 171 = 413,
  // row 1, 27 wide as a two-digit stage.
  const auto box = SheetDraws(52 + 171, 305);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(std::make_tuple(box[0].destX, box[0].destY, box[0].width, box[0].height),
            std::make_tuple(413, 288, 27, 29));
  EXPECT_EQ(box[0].target, BackgroundSurface);
}

TEST_F(EpisodeScreenTest, StageBoxOffsetsAndWidthsMatchTheStrip) {
  const int offsets[21] = {0, 0, 19, 38, 57, 76, 95, 114, 133, 152, 171, 198, 225, 252, 279, 306, 333, 360, 387, 414, 441};
  for (int s = 1; s <= 20; ++s) {
    // Stages 1 to 9 are 19 wide and 10 to 19 are 27. Offset(10) is 9 * 19 = 171 and offset(20) is
    // 171 + 10 * 27 = 441.
    EXPECT_EQ(StageBoxOffset(s), offsets[s]) << s;
    EXPECT_EQ(StageBoxWidth(s), s <= 9 ? 19 : s <= 19 ? 27 : 35) << s;
  }
  // The last box ends at 441 + 35 = 476, the width of a full bar.
  EXPECT_EQ(StageBoxOffset(20) + StageBoxWidth(20), 476);
}

TEST_F(EpisodeScreenTest, AChoiceClosesTheCurtainWithoutTakingInputThenStartsTheGame) {
  Enter({4, 1, 1, 1, 1});
  Frame(InputEnter);
  EXPECT_EQ(ChosenEpisode, 1);
  EXPECT_EQ(LastEpisode, 1);
  EXPECT_EQ(LastStage, 4);
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainClosing);
  Frame(InputLeft);  // the curtain moves: no input
  EXPECT_EQ(Stage, 4);
  EXPECT_EQ(PanelCurtain.CurtainPosition, 6);
  // Starts at 1 to count the frame above with Left held; the Enter frame is not counted.
  int frames = 1;
  // The bound of 1000 makes a curtain that never finishes fail instead of hanging.
  while (GameState == StateEpisodeChoice && frames < 1000) {
    Frame(0);
    ++frames;
  }
  EXPECT_EQ(GameState, StateStageIntro);
  // A new game starts with 5 lives and no score.
  EXPECT_EQ(Lives, 5);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainOpening);
  // 50 frames to close, the hold of 2000 ms at 16 ms a frame plus one.
  EXPECT_EQ(frames, 50 + 125 + 1);
}

TEST_F(EpisodeScreenTest, EscapeWhileTheCurtainClosesReturnsToTheTitleAndTheCurtainGoesOn) {
  Enter({4, 1, 1, 1, 1});
  Frame(InputEnter);
  // Ten frames, so that the curtain has begun to close.
  for (int i = 0; i < 10; ++i) Frame(0);
  EXPECT_GT(PanelCurtain.CurtainPosition, 0);
  // Escape still acts while the curtain closes, unlike the arrows.
  Frame(InputEscape);
  EXPECT_EQ(GameState, StateTitleMenu);
  int frames = 0;
  // The curtain is expected to reopen on its own after the return to the title.
  while (!IsCurtainOpen() && frames < 1000) {
    Frame(0);
    ++frames;
  }
  EXPECT_EQ(GameState, StateTitleMenu);
  EXPECT_TRUE(IsCurtainOpen());
  EXPECT_FALSE(platform.DrawsOf("panel1.bmp").empty() && frames == 0);
}

TEST_F(MenuScreensTest, HelpAndCreditsActOnlyOnAReleasedEnterOrOnEscape) {
  struct Case {
    void (*enter)();
    int after;
  };
  // Help leads back to the title; credits lead to quitting.
  for (const Case& c : {Case{EnterHelp, StateTitleMenu}, Case{EnterCredits, StateQuit}}) {
    c.enter();
    const int screen = GameState;
    // An Enter already held does nothing; only a press after a release acts.
    Frame(InputEnter);
    EXPECT_EQ(GameState, screen);
    Frame(0);
    Frame(InputEnter);
    EXPECT_EQ(GameState, c.after);
    c.enter();
    Frame(InputEscape);
    EXPECT_EQ(GameState, c.after);
  }
  // On its own frame the credits screen draws only its picture, as one draw.
  EnterCredits();
  Frame(0);
  ASSERT_EQ(platform.draws.size(), 1u);
  EXPECT_EQ(platform.draws[0].sourceName, "credit.bmp");
}

}  // namespace
