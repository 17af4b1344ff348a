// The classic settings layout: defaults, the round trip through the scrambled file, a main-edition
// file misread field by field (both layouts share their first line), and damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "classic/program/data_path.h"
#include "game/core/game_globals.h"
#include "game/files/settings_file.h"
#include "game/files/settings_file_fields.h"
#include "game/files/settings_scrambler.h"
#include "game/scores/score_table.h"

namespace {

// Each test gets a fresh folder under /tmp with a mosk subfolder. ProgramFolder points there, so
// the settings are read and written at folder/mosk/quarvel.cfg and never in the real program
// folder.
class ClassicSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameModule();
    char pattern[] = "/tmp/classic_settings_XXXXXX";
    folder_ = mkdtemp(pattern);
    std::filesystem::create_directory(folder_ + "/mosk");
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", folder_.c_str());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string FilePath() const { return folder_ + "/mosk/quarvel.cfg"; }
  std::string FileText() const {
    // Binary mode keeps scrambled bytes as they are; a missing file gives "".
    std::ifstream file(FilePath(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // cppcheck-suppress passedByValue ; a copy, scrambled in place
  void WriteFile(std::string text, bool scrambled) const {
    // The scrambling works on the copy, so a test can store a file the way SaveSettings leaves it.
    if (scrambled) ScrambleSettingsBytes(reinterpret_cast<unsigned char*>(text.data()), text.size());
    std::ofstream(FilePath(), std::ios::binary) << text;
  }

  std::string folder_;
};

void ExpectRow(int index, const char* name, int32_t score) {
  // Each failure names its row, as tests check several rows in turn.
  EXPECT_STREQ(ScoreTable[index].name, name) << "row " << index;
  EXPECT_EQ(ScoreTable[index].score, score) << "row " << index;
}

TEST_F(ClassicSettingsTest, FirstStartWritesAndReadsTheDefaultsWithTheRavoqTable) {
  // With no file present, LoadSettings writes the default text and then reads it.
  LoadSettings();
  EXPECT_EQ(FileText(), DefaultSettingsText);
  const int32_t scores[ScoreRowCount] = {100000, 80000, 50000, 10000, 5000, 2000, 1000};
  for (int row = 0; row < ScoreRowCount; ++row) ExpectRow(row, "RAVOQ", scores[row]);
  EXPECT_EQ(Language, 0);
  for (int progress : EpisodeProgress) EXPECT_EQ(progress, 1);
  EXPECT_TRUE(HelpTextsOn);
  EXPECT_EQ(Difficulty, 1);
  EXPECT_EQ(EffectsVolume, 50);
  EXPECT_EQ(MusicVolume, 50);
  EXPECT_EQ(FullScreenSetting, 1);
  EXPECT_EQ(LastStage, -1);
  EXPECT_EQ(LastEpisode, -1);
  EXPECT_EQ(SoftwareSyncSetting, 1);  // "@" is no number
}

TEST_F(ClassicSettingsTest, SavedSettingsComeBackAfterTheFileWasStoredScrambled) {
  LoadSettings();
  Language = 2;
  EpisodeProgress[3] = 14;
  HelpTextsOn = false;
  Difficulty = 2;
  EffectsVolume = 35;
  MusicVolume = 0;
  FullScreenSetting = 0;
  LastStage = 7;
  LastEpisode = 4;
  // 7000 falls between 10000 and 5000, so it takes row 4 and pushes the rows below it down; 1000
  // drops out, leaving 5000 and 2000 in rows 5 and 6.
  InsertScore(7000);
  SetScoreName(ScoreTable[4], "ANNA");
  SaveSettings();

  const std::string stored = FileText();
  ASSERT_GE(stored.size(), 2u);
  // A saved file begins with the scrambled magic, not with "QV".
  EXPECT_EQ(static_cast<unsigned char>(stored[0]), ScrambledSettingsMagic[0]);
  EXPECT_EQ(static_cast<unsigned char>(stored[1]), ScrambledSettingsMagic[1]);

  ResetGameModule();
  LoadSettings();
  // The prefix is "QV", language 2, then progress 1, 1, 1, 14, 1, so index 3 holds 14.
  EXPECT_EQ(FileText().rfind("QV\n2\n1\n1\n1\n14\n1\n", 0), 0u) << "left plain while the program runs";
  EXPECT_EQ(Language, 2);
  EXPECT_EQ(EpisodeProgress[3], 14);
  EXPECT_FALSE(HelpTextsOn);
  EXPECT_EQ(Difficulty, 2);
  EXPECT_EQ(EffectsVolume, 35);
  EXPECT_EQ(MusicVolume, 0);
  EXPECT_EQ(FullScreenSetting, 0);
  EXPECT_EQ(LastStage, 7);
  EXPECT_EQ(LastEpisode, 4);
  ExpectRow(3, "RAVOQ", 10000);
  ExpectRow(4, "ANNA", 7000);
  ExpectRow(5, "RAVOQ", 5000);
  ExpectRow(6, "RAVOQ", 2000);
}

TEST_F(ClassicSettingsTest, MainEditionFileIsMisreadWithoutHarm) {
  // The first seven lines are read the same way by both layouts. From the eighth on, the classic
  // reads name and score pairs where the main edition has other fields.
  WriteFile("QV\n1\n3\n2\n1\n1\n1\n1\n1\n50\n50\n1\n-1\n-1\n@", true);
  LoadSettings();
  EXPECT_EQ(Language, 1);
  EXPECT_EQ(EpisodeProgress[0], 3);
  ExpectRow(0, "1", 1);    // main lines 8 and 9
  ExpectRow(1, "50", 50);  // lines 10 and 11
  ExpectRow(2, "1", -1);   // lines 12 and 13
  ExpectRow(3, "-1", 0);   // line 14; "@" is no score
  ExpectRow(4, "@", 0);
  ExpectRow(5, "", 0);
  EXPECT_FALSE(HelpTextsOn);  // the classic lines 15 to 22 meet the end of the file
  EXPECT_EQ(Difficulty, 0);
  EXPECT_EQ(FullScreenSetting, 1);
  EXPECT_EQ(LastStage, 0);
  EXPECT_EQ(SoftwareSyncSetting, 1);

  // Rows left without a name are saved so that the next start reads every field again.
  SaveSettings();
  ResetGameModule();
  LoadSettings();
  // The empty name came back as "?". The fields after the rows read as before.
  ExpectRow(5, "?", 0);
  EXPECT_EQ(FullScreenSetting, 1);
  EXPECT_EQ(LastStage, 0);
}

TEST_F(ClassicSettingsTest, EveryFieldKeepsItsLayoutsWidthThroughALoadAndASave) {
  const std::string progressAndRows = "1\n1\n1\n1\n1\nA 1\nB 1\nC 1\nD 1\nE 1\nF 1\nG 1\n";
  // The 16-bit fields keep their low bits with their sign; the 32-bit ones keep the whole number.
  for (auto [fullScreen, softwareSync] : {std::pair{256, 513}, std::pair{513, 256}}) {
    ResetGameModule();
    // 65537 is 0x10001, so its low 16 bits give 1. 65535 is 0xFFFF, which is −1 as a signed 16-bit
    // value. 70000 stays whole, so HelpTextsOn is 32-bit. FullScreenSetting and
    // SoftwareSyncSetting must keep 256 and 513 whole. The swapped pair checks both values in both
    // fields.
    WriteFile("QV\n65537\n" + progressAndRows + "70000\n65535\n50\n50\n" + std::to_string(fullScreen) +
                  "\n-1\n-1\n" + std::to_string(softwareSync) + "\n",
              true);
    LoadSettings();
    EXPECT_EQ(Language, 1);
    EXPECT_EQ(Difficulty, -1);
    EXPECT_EQ(HelpTextsOn, 70000);
    EXPECT_EQ(FullScreenSetting, fullScreen);
    EXPECT_EQ(SoftwareSyncSetting, softwareSync);

    SaveSettings();
    // SaveSettings stored the file scrambled; ScrambleSettingsFile turns it back into plain text
    // for the comparison below.
    ScrambleSettingsFile(FilePath().c_str());
    EXPECT_EQ(FileText(), "QV\n1\n" + progressAndRows + "70000\n-1\n50\n50\n" + std::to_string(fullScreen) +
                              "\n-1\n-1\n" + std::to_string(softwareSync) + "\n");
  }
}

TEST_F(ClassicSettingsTest, PlainClassicFileOfAKilledRunIsReadAndForeignBytesGiveTheDefaults) {
  // The fields after the rows are help 0, difficulty 2, volumes 10 and 20, full screen 0, last
  // stage 3, last episode 2 and software sync 1.
  WriteFile(std::string("QV\n1\n5\n1\n1\n1\n1\n") + "A 9\nB 8\nC 7\nD 6\nE 5\nF 4\nG 3\n" +
                "0\n2\n10\n20\n0\n3\n2\n1\n",
            false);
  LoadSettings();
  EXPECT_EQ(EpisodeProgress[0], 5);
  ExpectRow(6, "G", 3);
  EXPECT_EQ(LastEpisode, 2);

  std::string noise;
  // A fixed byte pattern, the same on every run. LoadSettings refuses it and writes the defaults
  // back.
  for (int i = 0; i < 3000; ++i) noise.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
  WriteFile(noise, false);
  ResetGameModule();
  LoadSettings();
  EXPECT_EQ(FileText(), DefaultSettingsText);
  ExpectRow(0, "RAVOQ", 100000);
}

}  // namespace
