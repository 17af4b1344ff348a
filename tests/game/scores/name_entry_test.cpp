// The main edition's name entry: entering it, typing and Backspace sequences, Enter's refusal of "?",
// the accepted name's submit and return to the title, and what each frame draws.
#include "game/scores/name_entry.h"

#include <string>
#include <vector>

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_state.h"
#include "game/objects/object_list.h"
#include "game/scores/name_entry_rules.h"
#include "game/scores/score_table.h"
#include "game/sound/sound_table.h"
#include "tests/support/game_test.h"
#include "tests/support/online_scores_double.h"
#include "tests/support/typed_letters_double.h"

namespace {

// One frame of input for the name entry: the letters held down and the input flags passed to
// UpdateNameEntry.
struct Frame {
  std::string letters;  // held down in this frame
  uint32_t input;
};

class NameEntryTest : public GameTest {
 protected:
  // Every test starts from seven rows scored 900, 800, 800, 500, 400, 300, 200, all named "OLD",
  // and a score of 800. By the insertion rule checked in the score table tests, 800 goes above
  // both 800 rows, into row 1.
  void SetUp() override {
    GameTest::SetUp();
    // Releases all letters so that no keys held by an earlier test reach this one.
    HoldLetters("");
    TestOnlineScores().Reset();
    const int scores[] = {900, 800, 800, 500, 400, 300, 200};
    for (int i = 0; i < ScoreRowCount; ++i) {
      ScoreTable[i].score = scores[i];
      SetScoreName(ScoreTable[i], "OLD");
    }
    Score = 800;
  }
  // Releases the letters again, so a case that ends with a letter held does not leave it held for
  // the next test.
  void TearDown() override {
    HoldLetters("");
    GameTest::TearDown();
  }
  // Each frame's letters are held before its update, so UpdateNameEntry sees that frame's keys
  // together with its flags.
  void Run(const std::vector<Frame>& frames) {
    for (const Frame& frame : frames) {
      HoldLetters(frame.letters);
      UpdateNameEntry(frame.input);
    }
  }
  // Reads the row the entry is editing, as EnterNameEntry set it.
  std::string Name() const { return ScoreTable[NameEntryRow].name; }
  // Counts the draws whose destination is exactly (x, y); the tests locate the table's columns,
  // the prompt and the cursor this way.
  int DrawsAt(int x, int y) const {
    int count = 0;
    for (const DrawCall& draw : platform.draws) count += draw.destX == x && draw.destY == y;
    return count;
  }
};

struct TypingCase {
  const char* what;
  std::vector<Frame> frames;
  const char* name;
};

}  // namespace

// Entering with 800 puts the "?" row at 1, moves 300 down to row 6 and drops 200. It also clears
// the latch, frees every object and loads the title picture as the background.
TEST_F(NameEntryTest, EnteringInsertsTheScoreAndShowsTheTitlePicture) {
  // A menu cursor exists beforehand, so the empty list afterwards shows that entering freed it.
  CreateObject(ObjMenuCursor, 0, 0);
  EnterLatch = true;
  EnterNameEntry();
  EXPECT_EQ(NameEntryRow, 1);
  EXPECT_STREQ(ScoreTable[1].name, "?");
  EXPECT_EQ(ScoreTable[1].score, 800);
  EXPECT_EQ(ScoreTable[6].score, 300);
  EXPECT_EQ(GameState, StateNameEntry);
  EXPECT_FALSE(EnterLatch);
  EXPECT_EQ(ObjectList, nullptr);
  EXPECT_EQ(platform.PictureName(EpisodeBackgroundSurface), "pres.bmp");
}

TEST_F(NameEntryTest, TypingAndBackspaceSequences) {
  // The expected names show how letters are taken. A letter held in the previous frame is not
  // taken again. Here a newly pressed letter was also not taken while another letter stayed down.
  // Letters held together are added alphabetically, at most four in one frame, and the name stops
  // at eight letters.
  const TypingCase cases[] = {
      {"one after the other", {{"A", 0}, {"", 0}, {"B", 0}, {"", 0}, {"C", 0}}, "ABC"},
      {"B pressed while A stays down", {{"A", 0}, {"AB", 0}, {"B", 0}}, "A"},
      {"two in one frame, alphabetical", {{"BA", 0}}, "AB"},
      {"five at once: four are taken", {{"KGECA", 0}}, "ACEG"},
      {"a ninth letter is ignored",
       {{"ABCD", 0}, {"", 0}, {"EFGH", 0}, {"", 0}, {"I", 0}}, "ABCDEFGH"},
      {"Backspace removes one per press",
       {{"AB", 0}, {"", InputBackspace}, {"", InputBackspace}, {"", 0}, {"", InputBackspace}}, ""},
      {"Backspace empties the placeholder", {{"", InputBackspace}}, ""},
      {"a letter replaces the placeholder", {{"Q", 0}}, "Q"},
  };
  // The fixture's SetUp ran only once for this test, so each case resets the module and runs SetUp
  // again to start from the same table.
  for (const TypingCase& c : cases) {
    ResetGameModule();
    SetUp();
    EnterNameEntry();
    Run(c.frames);
    EXPECT_EQ(Name(), c.name) << c.what;
    EXPECT_EQ(GameState, StateNameEntry) << c.what;
  }
}

// Enter on "?" is refused. After Backspace has emptied it, the refused Enter leaves "?" again, and
// nothing is submitted.
TEST_F(NameEntryTest, EnterRefusesThePlaceholderEvenAfterBackspace) {
  EnterNameEntry();
  Run({{"", InputEnter}, {"", InputBackspace}, {"", 0}, {"", InputEnter}});
  EXPECT_EQ(Name(), "?");
  EXPECT_EQ(GameState, StateNameEntry);
  EXPECT_TRUE(TestOnlineScores().submits.empty());
}

// Enter is already held from the first frame. In the second frame "J" is typed and accepted in the
// same update. The name and the score of 800 are submitted, the music goes back to track 0 and
// starts, and the score file is written.
TEST_F(NameEntryTest, EnterHeldWhileTypingAcceptsTheFirstLetterAndSubmitsIt) {
  // Starts from a track other than 0, so the reset to 0 can be seen.
  MusicTrack = 2;
  EnterNameEntry();
  Run({{"", InputEnter}, {"J", InputEnter}});
  EXPECT_EQ(GameState, StateTitleMenu);
  ASSERT_EQ(TestOnlineScores().submits.size(), 1u);
  EXPECT_EQ(TestOnlineScores().submits[0].name, "J");
  EXPECT_EQ(TestOnlineScores().submits[0].score, 800);
  // The waiting text is on a cleared frame, shown before the request blocks.
  EXPECT_EQ(TestOnlineScores().frameViewClears, (std::vector<int>{0}));
  EXPECT_EQ(TestOnlineScores().submits[0].framesShownBefore, 1);
  EXPECT_EQ(MusicTrack, 0);
  ASSERT_FALSE(platform.sounds.empty());
  EXPECT_EQ(platform.sounds.back().op, SoundOp::StartMusicTrack);
  EXPECT_TRUE(ReadDataFile("scores.txt").has_value());
}

// With FrameTime 100, the first update after entering reads the timer at 30000 and the second at
// 29900, which gives the off and on phases noted below.
TEST_F(NameEntryTest, ThePlaqueAndRowCursorBlinkTogetherOverTheTableAndPrompt) {
  FrameTime = 100.0f;
  EnterNameEntry();
  const std::string plaque = DataPath("plaque.bmp");
  UpdateNameEntry(0);  // the timer restarts at 30000: 30000 % 1200 is 0, off
  EXPECT_EQ(platform.DrawsOf(plaque).size(), 0u);
  // The row cursor is drawn at y = 273 + 16 * row. For row 1 that is 289, which the on phase
  // checks further down.
  EXPECT_EQ(DrawsAt(145, 273 + 16 * 1), 0);
  EXPECT_EQ(DrawsAt(180, 277), 1);  // the table's first rank
  EXPECT_EQ(DrawsAt(240, 100), 1);  // the prompt's first letter

  platform.draws.clear();
  UpdateNameEntry(0);  // 29900 % 1200 is 1100: on
  // The first draw of the frame is expected to be the full-width background, drawn unkeyed.
  ASSERT_EQ(platform.draws.size() > 0, true);
  const DrawCall& background = platform.draws.front();
  EXPECT_EQ(background.sourceName, "pres.bmp");
  EXPECT_EQ(background.width, 800);
  EXPECT_FALSE(background.keyed);
  std::vector<DrawCall> plaqueDraws = platform.DrawsOf(plaque);
  ASSERT_EQ(plaqueDraws.size(), 1u);
  EXPECT_EQ(plaqueDraws[0].destX, 100);
  EXPECT_EQ(plaqueDraws[0].destY, 250);
  EXPECT_EQ(plaqueDraws[0].width, 310);
  EXPECT_EQ(plaqueDraws[0].height, 158);
  EXPECT_FALSE(plaqueDraws[0].keyed);
  EXPECT_EQ(platform.deletedPictures.back(), plaque);  // loaded and deleted within the frame
  EXPECT_EQ(DrawsAt(145, 289), 1);
  EXPECT_EQ(DrawsAt(180, 277), 1);

  platform.draws.clear();
  // Only the prompt depends on the language; the rest of the frame is still drawn.
  Language = 7;  // no prompt for an unknown language
  UpdateNameEntry(0);
  EXPECT_EQ(DrawsAt(240, 100), 0);
}
