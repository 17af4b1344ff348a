// Both programs beside window managers that map their windows late or never: each still reaches its
// loop, ends with code 0 and its settings stored on SIGTERM and on a close request within a few seconds,
// and shows its window whenever the manager maps it.
#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/program_run.h"

namespace {

constexpr int EndDeadlineMs = 5000;
constexpr int LateMapMs = 10000;

enum class Manager { Never, Late };
enum class Ending { Sigterm, CloseRequest };

struct Case {
  ProgramRun::Edition edition;
  Manager manager;
  Ending ending;
};

// The window its loop runs in: trevolian names it once the title menu is entered.
std::string LoopWindow(ProgramRun::Edition edition) {
  return edition == ProgramRun::Edition::Main ? "^Quarvel$" : "Welcome to QUARVEL";
}

class WindowManagerTest : public ::testing::TestWithParam<Case> {};

TEST_P(WindowManagerTest, ReachesItsLoopAndEndsWithStoredSettings) {
  const Case c = GetParam();
  ProgramRun run(c.edition);
  run.UseStandInWindowManager(c.manager == Manager::Never ? std::vector<std::string>{"never"}
                                                          : std::vector<std::string>{"late", std::to_string(LateMapMs)});
  ASSERT_TRUE(run.Start(true));
  ASSERT_TRUE(run.WaitForWindowMade(LoopWindow(c.edition))) << run.ErrorOutput();
  if (c.manager == Manager::Late) {
    // Once mapped the window shows what the program drew meanwhile.
    if (c.edition == ProgramRun::Edition::Main)
      EXPECT_FALSE(run.WaitForTitle().Empty()) << run.ErrorOutput();
    else
      EXPECT_TRUE(run.WaitForWindow(LoopWindow(c.edition))) << run.ErrorOutput();
  }
  int code = -2;
  if (c.ending == Ending::Sigterm) {
    run.SendSignal(SIGTERM);
  } else {
    run.Press("alt+F4");  // the stand-in asks every window it was asked to map to close
  }
  ASSERT_TRUE(run.WaitForExit(EndDeadlineMs, &code)) << run.ErrorOutput();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(HoldsStoredSettings(run.Folder()));
}

std::string Name(const Case& c) {
  return std::string(c.edition == ProgramRun::Edition::Main ? "Trevolian" : "Quarvel") +
         (c.manager == Manager::Never ? "NeverMapped" : "MappedLate") +
         (c.ending == Ending::Sigterm ? "Sigterm" : "CloseRequest");
}

void PrintTo(const Case& c, std::ostream* out) { *out << Name(c); }

using Edition = ProgramRun::Edition;
INSTANTIATE_TEST_SUITE_P(
    Managers, WindowManagerTest,
    ::testing::Values(Case{Edition::Main, Manager::Never, Ending::Sigterm},
                      Case{Edition::Main, Manager::Never, Ending::CloseRequest},
                      Case{Edition::Main, Manager::Late, Ending::Sigterm},
                      Case{Edition::Main, Manager::Late, Ending::CloseRequest},
                      Case{Edition::Classic, Manager::Never, Ending::Sigterm},
                      Case{Edition::Classic, Manager::Never, Ending::CloseRequest},
                      Case{Edition::Classic, Manager::Late, Ending::Sigterm},
                      Case{Edition::Classic, Manager::Late, Ending::CloseRequest}),
    [](const ::testing::TestParamInfo<Case>& info) { return Name(info.param); });

}  // namespace
