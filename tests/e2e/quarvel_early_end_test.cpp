// quarvel's early end: with the stage-time table missing, the launcher answered with Enter leads to the
// failure box and an end with code 0, the sound stopped and the settings file back in its stored form,
// whether the music module loaded or was refused (a speed of 0 would make the player divide by it).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/files/settings_scrambler.h"
#include "tests/e2e/program_run.h"

namespace fs = std::filesystem;

namespace {

class QuarvelEarlyEndTest : public ::testing::TestWithParam<bool> {};

// Our module's initial speed (an XM word at offset 76) set to 0.
void StopTheModulesClock(const fs::path& module) {
  std::fstream file(module, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(76);
  file.write("\0\0", 2);
}

TEST_P(QuarvelEarlyEndTest, WithoutTheStageTimesItReportsThemAndEndsWithCodeZero) {
  ProgramRun run(ProgramRun::Edition::Classic);
  fs::remove(run.Folder() / "mosk" / "timing.ini");
  if (GetParam()) StopTheModulesClock(run.Folder() / "music" / "quarvel.xm");
  ASSERT_TRUE(run.Start(false));
  ASSERT_TRUE(run.WaitForWindow("Welcome to QUARVEL")) << run.ErrorOutput();
  int code = -2;
  const bool ended = WaitUntil(
      [&] {
        run.Press("Return");  // until the launcher has taken it
        return run.WaitForExit(500, &code);
      },
      StartUpDeadlineMs);
  ASSERT_TRUE(ended) << run.ErrorOutput();
  EXPECT_EQ(code, 0) << run.ErrorOutput();
  EXPECT_NE(run.ErrorOutput().find("[message box] QUARVEL internal error: Load game's times file Failed!"),
            std::string::npos)
      << run.ErrorOutput();
  std::ifstream in(run.Folder() / "mosk" / "quarvel.cfg", std::ios::binary);
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(stored.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(stored[0]), ScrambledSettingsMagic[0]);
  EXPECT_EQ(static_cast<unsigned char>(stored[1]), ScrambledSettingsMagic[1]);
}

INSTANTIATE_TEST_SUITE_P(MusicModule, QuarvelEarlyEndTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SpeedZero" : "Ours"; });

}  // namespace
