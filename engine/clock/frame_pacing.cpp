// The frame cap and the blocking waits of both displays' presents and message pumps.
#include "engine/clock/frame_pacing.h"

#include "engine/clock/engine_clock.h"

namespace {

bool InBackground(HWND window) { return GetForegroundWindow() != window; }
bool Minimised(HWND window) { return IsWindow(window) && IsIconic(window); }

// Returns at once, without a resync, if the condition is already false.
void DispatchWhile(HWND window, bool (*waiting)(HWND)) {
  if (!waiting(window)) return;
  MSG msg;
  while (IsWindow(window) && waiting(window)) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // A GetMessageA error ends the wait. A quit message (0) is not dispatched, and the loop goes
    // on while the condition holds.
    if (got == -1) break;
    if (got) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  // Resyncs so that the time spent waiting is not added to the engine time.
  KClock::Resync();
}

}  // namespace

int32_t FrameCapFromRate(int framesPerSecond) {
  // At 60 frames per second the cap is 1000 / 60 = 16 ms.
  return framesPerSecond > 0 ? 1000 / framesPerSecond : (framesPerSecond == 0 ? 0 : -1);
}

void EndPresentWithinCap(uint32_t& lastPresentTime, int32_t frameCapMs, uint32_t presentStart) {
  // The spin runs only when this present began within the cap of the previous one. The positive
  // check means -1 is never cast to unsigned here.
  if (frameCapMs > 0 && uint32_t(presentStart - lastPresentTime) <= uint32_t(frameCapMs)) {
    while (uint32_t(KClock::GetGameTime() - lastPresentTime) < uint32_t(frameCapMs)) {
    }
  }
  // The time is taken after any wait, so the next cap counts from the end of this present.
  lastPresentTime = KClock::GetGameTime();
}

void WaitWhileInBackground(HWND window) { DispatchWhile(window, InBackground); }
void WaitWhileMinimised(HWND window) { DispatchWhile(window, Minimised); }
