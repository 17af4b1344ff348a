// The frame-time rules against a scripted clock: the first frame held to 6 ms, the mean over the
// window rather than the last frame, a clock that runs backwards, and the restart past 666 ms.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/game_globals.h"
#include "main_edition/program/frame_time.h"

namespace {

// Readings served in order; past the script the clock goes on by 1 ms per reading.
std::vector<int> readings;
size_t nextReading = 0;
int lastReading = 0;

int ScriptedClock() {
  lastReading = nextReading < readings.size() ? readings[nextReading++] : lastReading + 1;
  return lastReading;
}

class FrameTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameTime();
    readings.clear();
    nextReading = 0;
    lastReading = 0;
  }
  // One frame whose readings are these (the first frame reads twice: the window start, then now).
  float Frame(std::vector<int> script) {
    readings.insert(readings.end(), script.begin(), script.end());
    UpdateFrameTimeWith(ScriptedClock);
    return FrameTime;
  }
};

TEST_F(FrameTimeTest, BeforeTheFirstFrameItIsOne) { EXPECT_EQ(FrameTime, 1.0f); }

TEST_F(FrameTimeTest, TheFirstFrameWaitsUntilTheClockHasAdvancedSixMilliseconds) {
  EXPECT_EQ(Frame({1000, 1000}), 6.0f);  // then 1001, 1002, ... until 1006
  EXPECT_EQ(FrameWindowStart, 1000);
  EXPECT_EQ(FrameCount, 1);
  EXPECT_EQ(lastReading, 1006);
}

TEST_F(FrameTimeTest, EachFrameIsTheMeanSinceTheWindowBegan) {
  Frame({1000, 1010});
  EXPECT_EQ(Frame({1040}), 20.0f);  // 40 ms over two frames, though the last took 30
  EXPECT_EQ(Frame({1040}), 40.0f / 3);
  EXPECT_FLOAT_EQ(FrameWindowSum, 10 + 20 + 40.0f / 3);
}

TEST_F(FrameTimeTest, AClockThatRunsBackwardsGivesSixteenAndAFreshWindow) {
  Frame({1000, 1010});
  EXPECT_EQ(Frame({900, 905}), 16.0f);
  EXPECT_EQ(FrameCount, 0);
  EXPECT_EQ(FrameWindowStart, 905);
  EXPECT_EQ(FrameWindowSum, 0);
  EXPECT_EQ(Frame({925}), 20.0f);  // measured from the restart
}

TEST_F(FrameTimeTest, TheWindowRestartsOnceTheSummedMeansPass666) {
  // Frames of 100 ms: the means sum to 600 after six frames and to 700 after the seventh.
  Frame({0, 100});
  for (int frame = 2; frame <= 6; ++frame) Frame({100 * frame});
  EXPECT_EQ(FrameCount, 6);
  EXPECT_EQ(Frame({700, 750}), 100.0f);
  EXPECT_EQ(FrameCount, 0);
  EXPECT_EQ(FrameWindowStart, 750);
  EXPECT_EQ(FrameWindowSum, 0);
  EXPECT_EQ(Frame({790}), 40.0f);
}

TEST_F(FrameTimeTest, ALongPauseIsSpreadOverTheWindowUnclamped) {
  Frame({0, 10});
  EXPECT_EQ(Frame({5010}), 2505.0f);
  EXPECT_EQ(FrameCount, 0);  // and the window restarts
}

}  // namespace
