// trevolian's error boxes on a desktop with a window manager (an empty archive: one box per picture it
// could not load): each box closes on Alt+F4 as its OK would, and SIGTERM ends the program while one
// is up; either way it ends with code 0 and its settings stored.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>

#include "tests/e2e/program_run.h"

namespace {

const char* const ErrorBoxName = "charger|Failed";
constexpr int SignalEndDeadlineMs = 5000;

class ErrorBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(run.Folder() / "data.dat", std::ios::trunc);
    ASSERT_TRUE(run.Start(true));
    ASSERT_TRUE(run.WaitForWindow(ErrorBoxName)) << run.ErrorOutput();
  }
  ProgramRun run;
};

TEST_F(ErrorBoxTest, EveryBoxClosesOnAltF4) {
  // A press before the window manager has given the next box the keyboard closes nothing.
  const bool ended = WaitUntil(
      [&] {
        if (run.WaitForWindow(ErrorBoxName, 0)) run.Press("alt+F4");
        return !run.Running();
      },
      StartUpDeadlineMs);
  int code = -2;
  ASSERT_TRUE(ended && run.WaitForExit(0, &code)) << run.ErrorOutput();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(HoldsStoredSettings(run.Folder()));
}

TEST_F(ErrorBoxTest, SigtermEndsTheProgramWhileABoxIsUp) {
  run.SendSignal(SIGTERM);
  int code = -2;
  ASSERT_TRUE(run.WaitForExit(SignalEndDeadlineMs, &code)) << run.ErrorOutput();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(HoldsStoredSettings(run.Folder()));
}

}  // namespace
