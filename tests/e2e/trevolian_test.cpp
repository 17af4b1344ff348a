// trevolian from start to exit: the title screen, a stage started with Enter, the screenshot keys,
// closing the window, and the start-up failures that end it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/files/settings_scrambler.h"
#include "tests/e2e/program_frames.h"
#include "tests/e2e/program_run.h"

namespace fs = std::filesystem;

namespace {

// Compared pixel by pixel against the bare presentation picture, where only a drawn table makes
// pixels differ.
constexpr Area ScoreTableArea = {175, 270, 230, 120};  // the rows' numbers, names and scores

std::string FileText(const fs::path& path) {
  // Read in binary so every stored byte is kept as it is; a missing file gives an empty string,
  // which the size check below then rejects.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The settings file in its stored form: the scrambled magic, and plain "QV" once restored.
void ExpectStoredSettings(const fs::path& folder) {
  const std::string stored = FileText(folder / "mosk" / "quarvel.cfg");
  // Three bytes are needed: the two magic bytes and the first byte after them.
  ASSERT_GE(stored.size(), 3u);
  EXPECT_EQ((unsigned char)stored[0], ScrambledSettingsMagic[0]);
  EXPECT_EQ((unsigned char)stored[1], ScrambledSettingsMagic[1]);
  // The byte after the magic, passed through ScrambleSettingsByte, must be a line break.
  EXPECT_EQ(ScrambleSettingsByte((unsigned char)stored[2]), '\n');
}

class TrevolianTest : public ::testing::Test {
 protected:
  // gtest makes a new fixture for each test, so each test starts from its own ProgramRun.
  ProgramRun run;
};

TEST_F(TrevolianTest, TitleScreenIsThePresentationPictureWithTheScoreTable) {
  ASSERT_TRUE(run.Start(false));
  const Frame title = run.WaitForTitle();
  ASSERT_FALSE(title.Empty()) << "no frame whose top is pres.bmp";
  const Frame pres = run.Picture("pres");
  // More than 300 pixels of the table area must differ from pres.bmp.
  EXPECT_GT(CountDiffering(title, pres, ScoreTableArea), 300) << "no score table drawn over pres.bmp";
}

TEST_F(TrevolianTest, EnterTwiceStartsStageOneWithItsTimeNoScoreAndFiveLives) {
  ASSERT_TRUE(run.Start(false));
  ASSERT_FALSE(run.WaitForTitle().Empty());
  ASSERT_FALSE(run.PressUntilScreen("Return", "episode", EpisodeTopArea).Empty()) << "no episode screen";  // one player
  const Frame sprites = run.Picture("sprites");
  ASSERT_FALSE(sprites.Empty());
  // The first stage of episode 1: the HUD shows once the curtain has opened on it.
  const Frame stage = run.PressUntil("Return", [&](const Frame& f) { return ReadHudNumber(f, sprites, 130) == 1; });
  ASSERT_FALSE(stage.Empty()) << "no stage with its HUD";
  std::ifstream times(run.Folder() / "mosk" / "timing.ini");
  int firstStageSeconds = 0;
  // The first number in timing.ini is taken as the first stage's seconds.
  times >> firstStageSeconds;
  // For example 120 seconds in the file give a full time of 180.
  const int fullTime = firstStageSeconds * 3 / 2;  // normal difficulty
  const int time = ReadHudNumber(stage, sprites, 270);
  EXPECT_LE(time, fullTime);
  // Up to ten seconds may have run off the clock before this frame was taken.
  EXPECT_GE(time, fullTime - 10);
  // The fields read at 460 and 690 must show no score and five lives.
  EXPECT_EQ(ReadHudNumber(stage, sprites, 460), 0);
  EXPECT_EQ(ReadHudNumber(stage, sprites, 690), 5);
}

TEST_F(TrevolianTest, ScreenshotKeysWriteNumberedTgaFilesOfTheFrame) {
  ASSERT_TRUE(run.Start(false));
  ASSERT_FALSE(run.WaitForTitle().Empty());  // takes screenshots with F12 until the title shows
  int taken = 0;
  while (fs::exists(run.Folder() / ("screenshot" + std::to_string(taken + 1) + ".tga"))) ++taken;
  const Frame withF12 = run.Screenshot("F12");
  const Frame withPrint = run.Screenshot("Print");
  ASSERT_FALSE(withF12.Empty());
  ASSERT_FALSE(withPrint.Empty());
  EXPECT_EQ(withPrint.width, 800);
  EXPECT_EQ(withPrint.height, 600);
  EXPECT_TRUE(fs::exists(run.Folder() / ("screenshot" + std::to_string(taken + 1) + ".tga")));
  EXPECT_TRUE(fs::exists(run.Folder() / ("screenshot" + std::to_string(taken + 2) + ".tga")));
  // Both keys capture the same title, so they may differ in fewer than 1920 pixels, one percent of
  // 800 by 240.
  EXPECT_LT(CountDiffering(withF12, withPrint, TitleTopArea), 800 * 240 / 100);
}

TEST_F(TrevolianTest, ClosingTheWindowEndsWithCodeZeroAndStoredSettings) {
  ASSERT_TRUE(run.Start(true));
  ASSERT_FALSE(run.WaitForTitle().Empty());
  // -2 is a value WaitForExit never gives, neither for an exit nor for a signal, so an untouched
  // code shows up.
  int code = -2;
  ASSERT_TRUE(run.CloseThroughWindowManager(&code));
  EXPECT_EQ(code, 0);
  ExpectStoredSettings(run.Folder());
}

TEST_F(TrevolianTest, WithoutTheArchiveItEndsSilentlyAndStoresTheSettings) {
  // Removed before Start, so the program finds no archive from its first step.
  fs::remove(run.Folder() / "data.dat");
  ASSERT_TRUE(run.Start(false));
  int code = -2;
  ASSERT_TRUE(run.WaitForExit(StartUpDeadlineMs, &code));
  EXPECT_EQ(code, 0);
  // A missing "[message box]" marker in the error output means no message box was shown.
  EXPECT_EQ(run.ErrorOutput().find("[message box]"), std::string::npos) << run.ErrorOutput();
  ExpectStoredSettings(run.Folder());
}

TEST_F(TrevolianTest, WithoutTheStageTimesItReportsThemAndEnds) {
  fs::remove(run.Folder() / "mosk" / "timing.ini");
  ASSERT_TRUE(run.Start(false));
  int code = -2;
  ASSERT_TRUE(run.WaitForExit(StartUpDeadlineMs, &code));
  EXPECT_EQ(code, 0);
  // The exact message and its cause must appear in the error output.
  EXPECT_NE(run.ErrorOutput().find("[message box] Load game's times file Failed!: internal error"), std::string::npos)
      << run.ErrorOutput();
  ExpectStoredSettings(run.Folder());
}

}  // namespace
