// UpdateFrameTime: the averaging window restarts once its summed means pass 666 ms, and a clock that
// runs backwards gives 16 ms and a fresh window.
#include "main_edition/program/frame_time.h"

#include "game/core/game_globals.h"

int FrameCount = 0;
int FrameWindowStart = -1;
float FrameWindowSum = 0;

namespace {

constexpr float FloorMs = 6;
constexpr float WindowMs = 666;
constexpr float BackwardsClockMs = 16;

float WindowMean(int now) { return float(now - FrameWindowStart) / float(FrameCount); }

void RestartWindow(FrameClock readClock) {
  FrameWindowSum = 0;
  FrameCount = 0;
  FrameWindowStart = readClock();
}

}  // namespace

void UpdateFrameTimeWith(FrameClock readClock) {
  ++FrameCount;
  if (FrameWindowStart == -1) FrameWindowStart = readClock();
  FrameTime = WindowMean(readClock());
  if (FrameTime < 0) {
    FrameTime = BackwardsClockMs;
    RestartWindow(readClock);
    return;
  }
  // A busy wait without sleeping: no frame is shorter on average than the floor.
  while (FrameTime < FloorMs) FrameTime = WindowMean(readClock());
  FrameWindowSum += FrameTime;
  if (FrameWindowSum > WindowMs) RestartWindow(readClock);
}

void UpdateFrameTime() { UpdateFrameTimeWith(ClockMs); }

void ResetFrameTime() {
  FrameTime = 1.0f;
  FrameCount = 0;
  FrameWindowStart = -1;
  FrameWindowSum = 0;
}
