// Vertical-blank ticks counted from a fixed origin at the desktop's refresh rate.
#include "platform/directx/ddraw/ddraw_vblank.h"

#include <SDL.h>

#include <thread>

#include "platform/win32/windows/sdl_session.h"

namespace platform {
namespace {

VblankClock::duration Period() {
  static VblankClock::duration period = [] {
    int hz = 60;
    SDL_DisplayMode mode;
    if (EnsureSdl() && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate >= 30 && mode.refresh_rate <= 240)
      hz = mode.refresh_rate;
    // The period is computed once. Refresh rates outside 30 to 240 Hz, or an unreadable mode, fall
    // back to 60 Hz.
    return std::chrono::duration_cast<VblankClock::duration>(std::chrono::duration<double>(1.0 / hz));
  }();
  return period;
}

// One origin fixed at start-up keeps every tick on the same phase.
const VblankClock::time_point ClockOrigin = VblankClock::now();

}  // namespace

VblankClock::time_point NextVerticalBlank(VblankClock::time_point after) {
  // The integer division floors, and adding one makes the result strictly after the given time: at
  // 60 Hz, origin plus 40 ms gives tick 3, at about 50 ms.
  auto ticks = (after - ClockOrigin) / Period() + 1;
  return ClockOrigin + ticks * Period();
}

void SleepUntil(VblankClock::time_point when) { std::this_thread::sleep_until(when); }

}  // namespace platform
