// The main edition's frame timing: FrameTime as the mean frame duration of an averaging window, never
// below 6 ms, over the run-time library's millisecond clock. The classic edition links its own.
#pragma once

// Milliseconds since the program started, from the run-time library's clock (1000 ticks a second).
int ClockMs();

// Frames counted in the current window, the clock reading at its start (-1 before the first frame) and
// the sum of the FrameTime values it produced.
extern int FrameCount;
extern int FrameWindowStart;
extern float FrameWindowSum;

using FrameClock = int (*)();

// Once per frame, before the frame's state update: sets FrameTime from ClockMs.
void UpdateFrameTime();
// The same with another clock (tests give a scripted one); it must advance, or the 6 ms floor waits forever.
void UpdateFrameTimeWith(FrameClock readClock);

// Back to the load-time state: no frame measured yet.
void ResetFrameTime();
