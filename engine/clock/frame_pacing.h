// Frame pacing shared by both displays: the frame cap in milliseconds, its busy wait after a present, and the
// waits that dispatch messages while the window is in the background or minimised.
#pragma once
#include <stdint.h>
#include <windows.h>

// Minimum milliseconds between presents for a rate: 1000 / rate, 0 for none, -1 for none and no wait for the
// vertical retrace.
int32_t FrameCapFromRate(int framesPerSecond);

// The end of a present: waits out the cap when the present began (presentStart, engine game time) within the
// cap of the previous one, then records the time in lastPresentTime. The wait polls the clock without sleeping,
// for a precision of about a millisecond.
void EndPresentWithinCap(uint32_t& lastPresentTime, int32_t frameCapMs, uint32_t presentStart);

// While the window exists and is not the foreground window, waits for and dispatches messages; resyncs the
// engine clock after a wait.
void WaitWhileInBackground(HWND window);
// The same while the window exists and is minimised.
void WaitWhileMinimised(HWND window);
