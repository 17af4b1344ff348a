// The settings file: defaults, the scrambled round trip, the classic layout read by the main edition,
// the plain file a killed run leaves, damaged and foreign files, and writes that fail.
#include "game/files/settings_file.h"

#include <array>
#include <filesystem>
#include <ostream>
#include <string>

#include "game/core/game_globals.h"
#include "game/files/settings_file_fields.h"
#include "game/files/settings_scrambler.h"
#include "tests/support/game_test.h"

namespace {

// Runs each byte through the game's own ScrambleSettingsByte, so expected stored files can be
// written here as plain text.
std::string Scrambled(std::string text) {
  for (char& c : text) c = static_cast<char>(ScrambleSettingsByte(static_cast<unsigned char>(c)));
  return text;
}

// A classic-layout file as plain text. Seven name-and-score lines follow the five progress lines,
// and it ends in '@' with no newline.
const std::string ClassicDefaults =
    "QV\n0\n1\n1\n1\n1\n1\nRAVOQ 100000\nRAVOQ 80000\nRAVOQ 50000\nRAVOQ 10000\nRAVOQ 5000\n"
    "RAVOQ 2000\nRAVOQ 1000\n1\n1\n50\n50\n1\n-1\n-1\n@";

// Every settings field, to compare and set them all at once.
struct SettingsFields {
  int language;
  std::array<int, EpisodeCount> progress;
  // Held as int; Apply casts it back to the type of HelpTextsOn, as it does for the other
  // byte-wide globals.
  int helpTexts;
  int difficulty, effectsVolume, musicVolume, fullScreen, lastStage, lastEpisode, softwareSync;

  // The brace order follows the member order. Progress starts at zero and is copied element by
  // element from the global array.
  static SettingsFields Current() {
    SettingsFields f{Language, {}, HelpTextsOn, Difficulty, EffectsVolume, MusicVolume,
                     FullScreenSetting, LastStage, LastEpisode, SoftwareSyncSetting};
    for (int i = 0; i < EpisodeCount; ++i) f.progress[i] = EpisodeProgress[i];
    return f;
  }
  // Writes every field back to its global, each cast to that global's own type.
  void Apply() const {
    Language = language;
    for (int i = 0; i < EpisodeCount; ++i) EpisodeProgress[i] = progress[i];
    HelpTextsOn = static_cast<decltype(HelpTextsOn)>(helpTexts);
    Difficulty = difficulty;
    EffectsVolume = effectsVolume;
    MusicVolume = musicVolume;
    FullScreenSetting = static_cast<decltype(FullScreenSetting)>(fullScreen);
    LastStage = lastStage;
    LastEpisode = lastEpisode;
    SoftwareSyncSetting = static_cast<decltype(SoftwareSyncSetting)>(softwareSync);
  }
  bool operator==(const SettingsFields& o) const {
    return language == o.language && progress == o.progress && helpTexts == o.helpTexts &&
           difficulty == o.difficulty && effectsVolume == o.effectsVolume &&
           musicVolume == o.musicVolume && fullScreen == o.fullScreen && lastStage == o.lastStage &&
           lastEpisode == o.lastEpisode && softwareSync == o.softwareSync;
  }
};

// Lets gtest print both sides of a failed comparison field by field rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const SettingsFields& f) {
  out << "language " << f.language << ", progress";
  for (int p : f.progress) out << " " << p;
  return out << ", help " << f.helpTexts << ", difficulty " << f.difficulty << ", volumes "
             << f.effectsVolume << "/" << f.musicVolume << ", full screen " << f.fullScreen
             << ", last " << f.lastStage << "/" << f.lastEpisode << ", sync " << f.softwareSync;
}

// Language 0, every episode at stage 1, help on, difficulty 1, both volumes 50, full screen 1, no
// last stage or episode (-1), software sync 1.
const SettingsFields DefaultFields = {0, {1, 1, 1, 1, 1}, 1, 1, 50, 50, 1, -1, -1, 1};

class SettingsFileTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::filesystem::create_directories(platform.DataFolder() / "mosk");
  }
  // The "<missing>" text keeps a failed read readable in the assertion instead of throwing from an
  // empty optional.
  std::string StoredFile() { return ReadDataFile(SettingsFileName).value_or("<missing>"); }
};

}  // namespace

TEST_F(SettingsFileTest, FirstStartWritesTheDefaultsReadsThemAndSavesANumberForTheLastLine) {
  LoadSettings();
  EXPECT_EQ(StoredFile(), DefaultSettingsText);
  EXPECT_EQ(SettingsFields::Current(), DefaultFields);
  SaveSettings();
  // Fourteen lines follow the magic: language, five progress values, help, difficulty, two
  // volumes, full screen, last stage, last episode and software sync. The last one is written as
  // 1.
  EXPECT_EQ(StoredFile(), Scrambled("QV\n0\n1\n1\n1\n1\n1\n1\n1\n50\n50\n1\n-1\n-1\n1\n"));
}

TEST_F(SettingsFileTest, SavedFileIsScrambledInEveryByteAndLoadsBackPlain) {
  // Every field differs from its default, so a value read from or written to the wrong line shows
  // up.
  const SettingsFields saved = {2, {21, 1, 1, 1, 7}, 0, 2, 0, 100, 0, 12, 3, 9};
  saved.Apply();
  SaveSettings();
  const std::string plain = "QV\n2\n21\n1\n1\n1\n7\n0\n2\n0\n100\n0\n12\n3\n9\n";
  const std::string stored = StoredFile();
  ASSERT_EQ(stored.size(), plain.size());
  // A byte that the scrambler left unchanged would fail here.
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_NE(stored[i], plain[i]) << "byte " << i;
  // Scrambling the stored file once more gives the plain text back. The second call restores the
  // scrambled file for the load.
  ScrambleSettingsFile(DataPath(SettingsFileName));
  EXPECT_EQ(StoredFile(), plain);
  ScrambleSettingsFile(DataPath(SettingsFileName));

  // Reset so the fields can only come from the file, not from the values still in memory.
  ResetGameModule();
  LoadSettings();
  EXPECT_EQ(StoredFile(), plain);  // plain on disk while the program runs
  EXPECT_EQ(SettingsFields::Current(), saved);
}

TEST_F(SettingsFileTest, ClassicLayoutIsReadUpToItsFirstScoreLineAndSavedInTheMainLayout) {
  WriteDataFile(SettingsFileName, Scrambled("QV\n1\n5\n4\n3\n2\n1\n" + ClassicDefaults.substr(17)));
  LoadSettings();
  // The score line stops every later read: the fields keep their values from before the reading.
  EXPECT_EQ(SettingsFields::Current(),
            (SettingsFields{1, {5, 4, 3, 2, 1}, 0, 0, 0, 0, 1, 0, 0, 1}));
  // The save writes every field in the main layout, so the classic score lines are gone from the
  // file.
  SaveSettings();
  EXPECT_EQ(StoredFile(), Scrambled("QV\n1\n5\n4\n3\n2\n1\n0\n0\n0\n0\n1\n0\n0\n1\n"));
}

TEST_F(SettingsFileTest, PlainFileLeftByAKilledRunIsReadAsItStands) {
  // One file ends in a number, the other in '@' as the classic layout does. Both load the same
  // fields and are left on disk as they were read.
  for (const std::string& plain : {std::string("QV\n1\n9\n8\n7\n6\n5\n0\n2\n30\n40\n1\n4\n2\n1\n"),
                                  std::string("QV\n1\n9\n8\n7\n6\n5\n0\n2\n30\n40\n1\n4\n2\n@")}) {
    ResetGameModule();
    WriteDataFile(SettingsFileName, plain);
    LoadSettings();
    EXPECT_EQ(StoredFile(), plain);
    EXPECT_EQ(SettingsFields::Current(),
              (SettingsFields{1, {9, 8, 7, 6, 5}, 0, 2, 30, 40, 1, 4, 2, 1}));
  }
}

TEST_F(SettingsFileTest, ForeignOrDamagedFilesAreReplacedByTheDefaults) {
  const std::string cases[] = {
      "",                                                   // empty
      "hello world\n",                                      // not ours
      ClassicDefaults,                                      // a killed classic run: not this layout
      "QV\n0\n1\n1\n",                                      // plain but cut short
      Scrambled("QV\n") + std::string(6000, 'x'),           // longer than the scrambler holds
      std::string("\xF4", 1),                               // half a magic
  };
  for (const std::string& bytes : cases) {
    // Each case starts from reset fields, so the defaults checked below come from this load and
    // not from a previous case.
    ResetGameModule();
    WriteDataFile(SettingsFileName, bytes);
    LoadSettings();
    // A bad file is not just ignored: it is replaced on disk by the default text.
    EXPECT_EQ(StoredFile(), DefaultSettingsText) << "file of " << bytes.size() << " bytes";
    EXPECT_EQ(SettingsFields::Current(), DefaultFields) << "file of " << bytes.size() << " bytes";
  }
}

TEST_F(SettingsFileTest, EachNumberGoesIntoItsFieldAtItsWidthAndABadLineStopsTheRest) {
  // Help 456, full screen 256 and software sync 263 lie beyond a byte. The int fields take 60, 70,
  // 9 and 4 as they stand.
  WriteDataFile(SettingsFileName, Scrambled("QV\n0\n1\n2\n3\n4\n5\n456\n1\n60\n70\n256\n9\n4\n263\n"));
  LoadSettings();
  EXPECT_EQ(HelpTextsOn, 200);         // 456 -> low byte 200
  EXPECT_EQ(FullScreenSetting, 0);     // 256 -> low byte 0
  EXPECT_EQ(SoftwareSyncSetting, 7);   // 263 -> low byte 7, untouched by line 12
  EXPECT_EQ(LastStage, 9);
  SaveSettings();  // the byte fields are written as their unsigned values
  EXPECT_EQ(StoredFile(), Scrambled("QV\n0\n1\n2\n3\n4\n5\n200\n1\n60\n70\n0\n9\n4\n7\n"));

  ResetGameModule();
  // Episode one's progress is 0, difficulty is 2, and the effects volume line is not a number, so
  // the read stops there.
  WriteDataFile(SettingsFileName, Scrambled("QV\n0\n0\n2\n3\n4\n5\n1\n2\nloud\n70\n0\n9\n4\n3\n"));
  LoadSettings();
  EXPECT_EQ(Difficulty, DifficultyHard);
  EXPECT_EQ(EffectsVolume, 0);
  EXPECT_EQ(MusicVolume, 0);
  // Music volume and last stage are never read, so they keep the values from before the load,
  // which are 0 here.
  EXPECT_EQ(LastStage, 0);
  EXPECT_EQ(EpisodeProgress[0], 1);  // a locked episode still opens its first stage
}

TEST_F(SettingsFileTest, AStoredFileWithNoRoomBesideItIsRestoredInPlaceAndRead) {
  const std::string plain = "QV\n0\n3\n1\n1\n1\n1\n1\n1\n20\n30\n1\n-1\n-1\n1\n";
  WriteDataFile(SettingsFileName, Scrambled(plain));
  // A folder where the temporary file would go leaves no room beside the settings file.
  // Unscrambling it must then rewrite the file in place.
  std::filesystem::create_directories(platform.DataFolder() / "mosk" / "quarvel.cfg.tmp");
  LoadSettings();
  EXPECT_EQ(EpisodeProgress[0], 3);
  EXPECT_EQ(EffectsVolume, 20);
  EXPECT_EQ(StoredFile(), plain);
}

TEST_F(SettingsFileTest, WithoutItsFolderTheSettingsTakeTheDefaults) {
  // With the folder gone, both the load and the save have no file to open; the load still falls
  // back to the defaults.
  std::filesystem::remove_all(platform.DataFolder() / "mosk");
  LoadSettings();
  EXPECT_EQ(SettingsFields::Current(), DefaultFields);
  SaveSettings();  // nothing to write into, nothing breaks
}
