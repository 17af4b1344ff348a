// FrameTime of the classic edition. Unlike the main edition there is no case for a clock that runs
// backwards: the busy wait simply lasts until the mean reaches 6 ms.
#include "classic/program/frame_time.h"

#include <windows.h>
#include <crt_win.h>

#include "game/core/game_globals.h"

int FrameWindowStart = -1;
unsigned FrameCount = 0;
float FrameWindowSum = 0.0f;

int ClockMs() { return static_cast<int>(CrtClock()); }

void StepFrameTime(int (*clock)()) {
  ++FrameCount;
  if (FrameWindowStart == -1) FrameWindowStart = clock();
  do {
    FrameTime = static_cast<float>(clock() - FrameWindowStart) / static_cast<float>(FrameCount);
  } while (FrameTime < MinFrameMs);
  FrameWindowSum += FrameTime;
  if (FrameWindowSum > FrameWindowMs) {
    FrameWindowSum = 0.0f;
    FrameCount = 0;
    FrameWindowStart = clock();
  }
}

void UpdateFrameTime() { StepFrameTime(ClockMs); }

void ResetFrameTime() {
  FrameWindowStart = -1;
  FrameCount = 0;
  FrameWindowSum = 0.0f;
}
