// Every save of the game module reaches the disk before it takes the file's place: the linker routes
// fsync and rename through a recorder here, which lists, in order, what each save synced and renamed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/files/settings_file.h"
#include "game/files/settings_scrambler.h"
#include "game/scores/score_file.h"
#include "tests/support/game_test.h"

namespace {
// Filled by the two wrappers below in call order. Each test clears it right before the save it
// checks, so calls made while setting up are not compared.
std::vector<std::string> diskCalls;

// weakly_canonical resolves links and dot segments in the part of the path that exists and keeps
// the rest as written. That lets a path read back from /proc match one the game built, even for a
// temporary file already renamed away.
std::string Canonical(const std::filesystem::path& path) {
  return std::filesystem::weakly_canonical(path).string();
}
}  // namespace

extern "C" {
// With the linker's symbol wrapping these names reach the C library's own fsync and rename, so the
// recorded calls still take effect on disk.
int __real_fsync(int descriptor);
int __real_rename(const char* from, const char* to);

// The descriptor's path comes from its /proc/self/fd link. For a folder descriptor that is the
// folder's path, which is how the folder sync is told apart from the file sync. The call is
// recorded before the real one, so a failing sync is still listed.
int __wrap_fsync(int descriptor) {
  diskCalls.push_back("fsync " + Canonical(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor))));
  return __real_fsync(descriptor);
}

// Both paths are made canonical before the rename runs, while the source still exists under its
// temporary name.
int __wrap_rename(const char* from, const char* to) {
  diskCalls.push_back("rename " + Canonical(from) + " -> " + Canonical(to));
  return __real_rename(from, to);
}
}

namespace {

class SaveSyncTest : public GameTest {
 protected:
  // Clearing after GameTest::SetUp keeps anything synced or renamed while setting up out of the
  // list.
  void SetUp() override {
    GameTest::SetUp();
    std::filesystem::create_directories(platform.DataFolder() / "mosk");
    diskCalls.clear();
  }
};

TEST_F(SaveSyncTest, EachSaveSyncsItsTemporaryFileThenRenamesThenSyncsTheFolder) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void()> save;
  } cases[] = {
      {"the score file", ScoreFileName, [] { SaveScoreFile(); }},
      {"the settings save", SettingsFileName, [] { SaveSettings(); }},
      {"the defaults written when no settings file is there", SettingsFileName, [] { LoadSettings(); }},
      {"a plain settings file rewritten scrambled", SettingsFileName,
       [] {
         // The case expects the scrambling to go through a temporary file, sync and rename, just
         // as a save does.
         std::ofstream(DataPath(SettingsFileName), std::ios::binary) << "QV\n1\n";
         ScrambleSettingsFile(DataPath(SettingsFileName));
       }},
  };
  for (const Case& c : cases) {
    // std::remove on a missing file just fails. The defaults case needs the file absent so that
    // LoadSettings writes one.
    std::remove(DataPath(c.file));
    diskCalls.clear();
    c.save();
    // Taken after the save, when the target exists; the expected .tmp paths are built on it as
    // text.
    const std::string target = Canonical(DataPath(c.file));
    const std::vector<std::string> expected = {
        "fsync " + target + ".tmp",
        "rename " + target + ".tmp -> " + target,
        "fsync " + std::filesystem::path(target).parent_path().string(),
    };
    // Comparing the whole vector also rules out extra syncs or renames and a different order. The
    // folder sync comes after the rename because that is what makes the new name itself reach the
    // disk.
    EXPECT_EQ(diskCalls, expected) << c.what;
  }
}

TEST_F(SaveSyncTest, WhereNoTemporaryFileCanBeMadeTheFileItselfIsRewrittenAndSynced) {
  WriteDataFile(ScoreFileName, "the old table");
  // A folder in the temporary file's place stops even root from making it.
  std::filesystem::create_directory(std::string(DataPath(ScoreFileName)) + ".tmp");
  diskCalls.clear();
  SaveScoreFile();
  // A single sync of the score file itself: with no temporary file there is no rename, and no
  // folder sync is expected.
  EXPECT_EQ(diskCalls, std::vector<std::string>{"fsync " + Canonical(DataPath(ScoreFileName))});
  EXPECT_NE(ReadDataFile(ScoreFileName).value_or(""), "the old table");
}

}  // namespace
