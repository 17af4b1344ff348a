// Both editions installed side by side as the build lays them out, played in turn: each keeps its
// settings and best scores in its own folder, so neither run changes what the other left.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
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

// What the build lays into a program folder: the files its layout file lists, one path a line, and the
// program files named in PROGRAMS, separated by spaces.
std::set<std::string> LaidFiles(const char* layoutFile, const char* programs) {
  std::set<std::string> files;
  std::ifstream layout(layoutFile);
  for (std::string line; std::getline(layout, line);)
    if (!line.empty()) files.insert(fs::path(line).lexically_normal().string());
  std::istringstream names(programs);
  for (std::string name; names >> name;) files.insert(name);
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
  struct Folder {
    const char *path, *layout, *programs;
  };
  for (const Folder& folder : {Folder{QUARVEL_MAIN_DIR, QUARVEL_MAIN_LAYOUT, QUARVEL_MAIN_PROGRAMS},
                               Folder{QUARVEL_CLASSIC_DIR, QUARVEL_CLASSIC_LAYOUT, QUARVEL_CLASSIC_PROGRAMS}}) {
    const std::set<std::string> laid = LaidFiles(folder.layout, folder.programs);
    std::set<std::string> held;
    for (const auto& file : FolderFiles(folder.path)) held.insert(file.first);
    for (const std::string& file : held) EXPECT_TRUE(laid.count(file)) << folder.path << " holds " << file;
    for (const std::string& file : laid) EXPECT_TRUE(held.count(file)) << folder.path << " lacks " << file;
  }
}

}  // namespace
