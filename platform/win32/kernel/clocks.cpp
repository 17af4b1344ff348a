// Clocks: the performance counter at 10 MHz from process start (so counter x 1000 never overflows),
// the multimedia millisecond timer, and Sleep.
#include <chrono>
#include <thread>

#include <windows.h>

#include "platform/win32/layer_hooks.h"

namespace {

// This is taken at static initialisation, so QueryPerformanceCounter counts start near zero when
// the process starts.
const auto processStart = std::chrono::steady_clock::now();
const LONGLONG CounterFrequency = 10000000;

}  // namespace

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  if (!frequency) return FALSE;
  if (platform::Hooks().performanceCounterMissing) {
    frequency->QuadPart = 0;
    return FALSE;
  }
  frequency->QuadPart = CounterFrequency;
  return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  if (!count) return FALSE;
  auto elapsed = std::chrono::steady_clock::now() - processStart;
  // Nanoseconds divided by 100 gives 100 ns ticks, matching CounterFrequency. For example, 1.5 s
  // elapsed becomes 15,000,000.
  count->QuadPart = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100;
  // The count is filled in even when the hook marks the counter as missing. Only the return value
  // reports the failure.
  return platform::Hooks().performanceCounterMissing ? FALSE : TRUE;
}

DWORD timeGetTime(void) {
  // This is measured from the steady_clock epoch, not processStart. The DWORD cast keeps the low
  // bits, so the value wraps.
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return DWORD(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Any period is accepted and nothing changes.
MMRESULT timeBeginPeriod(UINT) { return TIMERR_NOERROR; }
MMRESULT timeEndPeriod(UINT) { return TIMERR_NOERROR; }

void Sleep(DWORD milliseconds) {
  // Zero gives up the rest of the time slice instead of sleeping.
  if (milliseconds == 0) {
    std::this_thread::yield();
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
}
