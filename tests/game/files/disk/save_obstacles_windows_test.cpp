// What a save does with a file that carries the read-only attribute: it is left as it is, as the Windows
// run-time refuses to open it for writing.
#include <filesystem>
#include <functional>
#include <string>

#include "game/files/settings_file.h"
#include "game/scores/score_file.h"
#include "tests/support/game_test.h"

namespace {

namespace fs = std::filesystem;

constexpr fs::perms WriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

using SaveObstaclesWindowsTest = GameTest;

TEST_F(SaveObstaclesWindowsTest, AReadOnlyFileIsLeftAsItIs) {
  fs::create_directories(platform.DataFolder() / "mosk");
  struct Case {
    const char* file;
    std::function<void()> save;
  } cases[] = {
      {ScoreFileName, [] { SaveScoreFile(); }},
      {SettingsFileName, [] { SaveSettings(); }},
  };
  for (const Case& c : cases) {
    const fs::path file = DataPath(c.file);
    WriteDataFile(c.file, "the file as it was");
    fs::permissions(file, WriteBits, fs::perm_options::remove);  // the read-only attribute
    c.save();
    EXPECT_EQ(ReadDataFile(c.file).value_or("(missing)"), "the file as it was") << c.file;
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none) << c.file;
    EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << c.file;
    fs::permissions(file, WriteBits, fs::perm_options::add);
  }
}

}  // namespace
