// The vertical-blank clock that paces flips and WaitForVerticalBlank: ticks at the display's refresh
// rate (60 Hz when it is unknown, as under Xvfb).
#pragma once
#include <chrono>

namespace platform {

using VblankClock = std::chrono::steady_clock;

// The first tick strictly after the given time.
VblankClock::time_point NextVerticalBlank(VblankClock::time_point after);
void SleepUntil(VblankClock::time_point when);

}  // namespace platform
