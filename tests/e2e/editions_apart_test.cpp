// Both editions installed side by side as the build lays them out, played in turn: each keeps its
// settings and best scores in its own folder, so neither run changes what the other left.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/e2e/program_run.h"

namespace fs = std::filesystem;

namespace {

// Every file of a folder with its bytes, by path within the folder.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// Closes the program's window through the window manager and waits for a clean end.
void CloseAndExpectCleanEnd(ProgramRun& run) {
  int code = -2;
  ASSERT_TRUE(run.CloseThroughWindowManager(&code));
  EXPECT_EQ(code, 0) << run.ErrorOutput();
}

void PlayTrevolianOnce(const fs::path& installation) {
  ProgramRun run(ProgramRun::Edition::Main, installation);
  ASSERT_TRUE(run.Start(true));
  ASSERT_FALSE(run.WaitForTitle().Empty()) << "no title; running: " << run.Running() << "; it wrote:\n"
                                           << run.ErrorOutput();
  ASSERT_FALSE(run.PressUntilScreen("Return", "episode", EpisodeTopArea).Empty());  // one player
  const Frame sprites = run.Picture("sprites");
  ASSERT_FALSE(run.PressUntil("Return", [&](const Frame& f) { return ReadHudNumber(f, sprites, 130) == 1; }).Empty())
      << "no stage started";  // the first stage of episode 1
  ASSERT_FALSE(run.PressUntilScreen("Escape", "pres", TitleTopArea).Empty());  // the game ends without a best score
  CloseAndExpectCleanEnd(run);
}

void PlayQuarvelOnce(const fs::path& installation) {
  ProgramRun run(ProgramRun::Edition::Classic, installation);
  ASSERT_TRUE(run.Start(true));
  ASSERT_TRUE(run.AnswerLauncherWithEnter()) << "no game window after the launcher";
  ASSERT_FALSE(run.WaitForTitle().Empty()) << run.ErrorOutput();
  CloseAndExpectCleanEnd(run);
}

TEST(EditionsApartTest, EachEditionKeepsItsOwnSettingsAndScores) {
  char pattern[] = "/tmp/quarvel_both_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path installation = pattern;
  const fs::path main = installation / fs::path(QUARVEL_MAIN_DIR).filename();
  const fs::path classic = installation / fs::path(QUARVEL_CLASSIC_DIR).filename();

  PlayTrevolianOnce(installation);
  const auto mainLeft = FolderFiles(main);
  ASSERT_TRUE(mainLeft.count("mosk/quarvel.cfg")) << "trevolian stored no settings";
  EXPECT_FALSE(fs::exists(classic / "mosk" / "quarvel.cfg")) << "trevolian wrote into quarvel's folder";

  PlayQuarvelOnce(installation);
  const auto classicLeft = FolderFiles(classic);
  ASSERT_TRUE(classicLeft.count("mosk/quarvel.cfg")) << "quarvel stored no settings";
  EXPECT_NE(classicLeft.at("mosk/quarvel.cfg"), mainLeft.at("mosk/quarvel.cfg"));
  EXPECT_EQ(FolderFiles(main), mainLeft) << "quarvel changed trevolian's folder";

  // trevolian reads back the settings it stored and stores them again unchanged.
  PlayTrevolianOnce(installation);
  EXPECT_EQ(FolderFiles(main).at("mosk/quarvel.cfg"), mainLeft.at("mosk/quarvel.cfg"));
  EXPECT_EQ(FolderFiles(classic), classicLeft) << "trevolian changed quarvel's folder";

  fs::remove_all(installation);
}

TEST(EditionsApartTest, EachProgramFolderHoldsOnlyWhatItsProgramReads) {
  const fs::path main = QUARVEL_MAIN_DIR, classic = QUARVEL_CLASSIC_DIR;
  ASSERT_NE(main, classic);
  struct Laid {
    const char* file;
    bool inMain, inClassic;
  };
  for (const Laid& laid : {Laid{"trevolian", true, false}, {"data.dat", true, false}, {"plaque.bmp", true, false},
                           {"sfx/or.ogg", true, false}, {"quarvel", false, true}, {"gfx/pres.png", false, true},
                           {"help/eng/index.html", false, true}, {"sfx/or.wav", false, true},
                           {"mosk/timing.ini", true, true}, {"mosk/e5s20.pak", true, true},
                           {"music/quarvel.xm", true, true}}) {
    EXPECT_EQ(fs::exists(main / laid.file), laid.inMain) << "trevolian's folder: " << laid.file;
    EXPECT_EQ(fs::exists(classic / laid.file), laid.inClassic) << "quarvel's folder: " << laid.file;
  }
}

}  // namespace
