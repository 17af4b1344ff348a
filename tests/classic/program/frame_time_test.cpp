// The classic frame time: the 6 ms floor by waiting, and the 250 ms averaging window.
#include <gtest/gtest.h>

#include "classic/program/frame_time.h"
#include "game/core/game_globals.h"

namespace {

int ScriptedNow = 0;
int ScriptedStep = 0;
int ScriptedClock() {
  const int now = ScriptedNow;
  ScriptedNow += ScriptedStep;
  return now;
}

class FrameTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameModule();
    ResetFrameTime();
    ScriptedNow = 1000;
  }
};

TEST_F(FrameTimeTest, ShortFramesAreStretchedToSixMillisecondsByWaiting) {
  ScriptedStep = 1;  // every read of the clock one millisecond later
  StepFrameTime(ScriptedClock);
  EXPECT_FLOAT_EQ(FrameTime, 6.0f);
  EXPECT_EQ(FrameWindowStart, 1000);
  StepFrameTime(ScriptedClock);
  EXPECT_FLOAT_EQ(FrameTime, 6.0f);
  EXPECT_EQ(FrameCount, 2u);
}

TEST_F(FrameTimeTest, WindowRestartsOnceTheSummedMeansPass250) {
  ScriptedStep = 0;
  FrameWindowStart = ScriptedNow;
  int frames = 0;
  // Each frame 10 ms after the last: the mean stays 10, so the 26th frame passes 250.
  while (frames < 30) {
    ScriptedNow += 10;
    StepFrameTime(ScriptedClock);
    ++frames;
    EXPECT_FLOAT_EQ(FrameTime, 10.0f) << frames;
    if (FrameCount == 0) break;
  }
  EXPECT_EQ(frames, 26);
  EXPECT_FLOAT_EQ(FrameWindowSum, 0.0f);
  EXPECT_EQ(FrameWindowStart, ScriptedNow);
  // The next frame is measured from the restart.
  ScriptedNow += 40;
  StepFrameTime(ScriptedClock);
  EXPECT_FLOAT_EQ(FrameTime, 40.0f);
}

}  // namespace
