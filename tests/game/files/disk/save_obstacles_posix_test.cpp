// What a save does with what stands in its way: what the user may not write, a symbolic link, a file's
// mode, a full disk. The suite runs as root, who may write anything: each case about what the user may
// write runs in a child that has dropped to an ordinary user.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "game/core/game_globals.h"
#include "game/files/settings_file.h"
#include "game/scores/score_file.h"
#include "game/scores/score_table.h"
#include "tests/support/game_test.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t OrdinaryUser = 65534;  // "nobody"
const std::string OldBytes = "the file as it was";

void BecomeOrdinaryUser(const fs::path& folder) {
  if (geteuid() != 0) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (lchown(entry.path().c_str(), OrdinaryUser, OrdinaryUser) != 0) std::_Exit(2);
  if (lchown(folder.c_str(), OrdinaryUser, OrdinaryUser) != 0 || setgid(OrdinaryUser) != 0 ||
      setuid(OrdinaryUser) != 0)
    std::_Exit(2);
}

mode_t ModeOf(const fs::path& path) {
  struct stat status = {};
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::string ModeText(mode_t mode) {
  char text[16];
  std::snprintf(text, sizeof text, "%04o", unsigned(mode));
  return text;
}

struct Save {
  const char* file;
  std::function<void()> run;
};

const Save ScoreSave = {ScoreFileName, [] { SaveScoreFile(); }};
const Save SettingsSave = {SettingsFileName, [] { SaveSettings(); }};

class SaveObstaclesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fs::create_directories(platform.DataFolder() / "mosk");
    SetScoreName(ScoreTable[0], "NEWBEST");
    ScoreTable[0].score = 9999;
  }

  // What the save writes where nothing stands in its way.
  std::string NewBytes(const Save& save) {
    save.run();
    std::string bytes = ReadDataFile(save.file).value();
    fs::remove(DataPath(save.file));
    return bytes;
  }
};

// Each case: how the file and its folder are made, then what the save must leave behind.
struct Case {
  const char* what;
  const Save& save;
  std::function<void(const fs::path& file)> arrange;
  bool replaced;
  mode_t mode;  // of the file the save wrote to or left
};

TEST_F(SaveObstaclesTest, WriteProtectedFilesStayWritableOnesAreReplacedKeepingTheirModeAndLinks) {
  const Case cases[] = {
      {"a write-protected score file", ScoreSave, [](const fs::path& f) { chmod(f.c_str(), 0444); }, false, 0444},
      {"a write-protected stored settings file", SettingsSave, [](const fs::path& f) { chmod(f.c_str(), 0444); },
       false, 0444},
      {"a score file in a folder the user may not write", ScoreSave,
       [](const fs::path& f) { chmod(f.parent_path().c_str(), 0555); }, true, 0644},
      {"a settings file in a folder the user may not write", SettingsSave,
       [](const fs::path& f) { chmod(f.parent_path().c_str(), 0555); }, true, 0644},
      {"a score file only its owner may read", ScoreSave, [](const fs::path& f) { chmod(f.c_str(), 0600); }, true,
       0600},
      {"a score file others may write", ScoreSave, [](const fs::path& f) { chmod(f.c_str(), 0666); }, true, 0666},
  };
  for (const Case& c : cases) {
    const std::string expected = NewBytes(c.save);
    const fs::path file = DataPath(c.save.file);
    WriteDataFile(c.save.file, OldBytes);
    chmod(file.c_str(), 0644);
    EXPECT_EXIT(
        {
          BecomeOrdinaryUser(platform.DataFolder());
          umask(022);
          c.arrange(file);
          c.save.run();
          const std::string now = ReadDataFile(c.save.file).value_or("(missing)");
          std::string fault;
          if (now != (c.replaced ? expected : OldBytes)) fault += c.replaced ? "not replaced; " : "replaced; ";
          if (ModeOf(file) != c.mode) fault += "mode " + ModeText(ModeOf(file)) + "; ";
          if (fs::exists(file.string() + ".tmp")) fault += "a temporary file is left; ";
          std::fputs(fault.c_str(), stderr);
          std::_Exit(fault.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.what;
    chmod(file.parent_path().c_str(), 0755);
    fs::remove(file);
  }
}

TEST_F(SaveObstaclesTest, ASaveThroughASymbolicLinkReplacesTheFileItNames) {
  const std::string expected = NewBytes(ScoreSave);
  const fs::path linked = platform.DataFolder() / "mosk" / "kept_scores";
  WriteDataFile("mosk/kept_scores", OldBytes);
  fs::create_symlink("mosk/kept_scores", DataPath(ScoreFileName));
  EXPECT_EXIT(
      {
        BecomeOrdinaryUser(platform.DataFolder());
        SaveScoreFile();
        std::string fault;
        if (!fs::is_symlink(fs::symlink_status(DataPath(ScoreFileName)))) fault += "the link is gone; ";
        if (ReadDataFile("mosk/kept_scores").value_or("") != expected) fault += "the file it names is not replaced; ";
        if (fs::exists(linked.string() + ".tmp") || fs::exists(DataPath("scores.txt.tmp")))
          fault += "a temporary file is left; ";
        std::fputs(fault.c_str(), stderr);
        std::_Exit(fault.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SaveObstaclesTest, AWriteProtectedStoredSettingsFileIsReadAndLeftStored) {
  LoadSettings();
  EffectsVolume = 20;
  SaveSettings();
  const std::string stored = ReadDataFile(SettingsFileName).value();
  chmod(DataPath(SettingsFileName), 0444);
  EffectsVolume = 90;
  EXPECT_EXIT(
      {
        BecomeOrdinaryUser(platform.DataFolder());
        LoadSettings();
        std::string fault;
        if (EffectsVolume != 20) fault += "not read; ";
        if (ReadDataFile(SettingsFileName).value_or("") != stored) fault += "no longer the stored file; ";
        std::fputs(fault.c_str(), stderr);
        std::_Exit(fault.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SaveObstaclesTest, AFileRewrittenInPlaceKeepsItsOldBytesUntilTheNewOnesAreWritten) {
  const std::string expected = NewBytes(ScoreSave);
  // A folder in the temporary file's place: the score file itself is rewritten.
  fs::create_directories(std::string(DataPath(ScoreFileName)) + ".tmp");
  // The system takes only the first bytes of the write, as when the program is killed in it or the disk
  // fills up: the rest of the file must still be the old one, never cut away before.
  for (const rlim_t taken : {rlim_t(0), rlim_t(4)}) {
    WriteDataFile(ScoreFileName, OldBytes);
    EXPECT_EXIT(
        {
          std::signal(SIGXFSZ, SIG_IGN);
          rlimit limit = {};
          getrlimit(RLIMIT_FSIZE, &limit);
          limit.rlim_cur = taken;
          if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
          SaveScoreFile();
          const std::string now = ReadDataFile(ScoreFileName).value_or("(missing)");
          const std::string left = expected.substr(0, taken) + OldBytes.substr(taken);
          if (now != left) std::fprintf(stderr, "left \"%s\" instead of \"%s\"\n", now.c_str(), left.c_str());
          std::_Exit(now == left ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << taken << " bytes taken";
  }
}

TEST_F(SaveObstaclesTest, ASaveThatFailsOnTheWayKeepsThePreviousFileWhole) {
  LoadSettings();
  SaveSettings();
  const std::string before = ReadDataFile(SettingsFileName).value();
  // The temporary file lies on a full disk: its bytes cannot be written.
  fs::create_symlink("/dev/full", std::string(DataPath(SettingsFileName)) + ".tmp");
  EffectsVolume = 90;
  SaveSettings();
  EXPECT_EQ(ReadDataFile(SettingsFileName).value_or("(missing)"), before);
}

}  // namespace
