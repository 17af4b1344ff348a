// The classic frame time: the mean frame duration over an averaging window of 250 ms.
#pragma once

inline constexpr float FrameWindowMs = 250.0f;
inline constexpr float MinFrameMs = 6.0f;

extern int FrameWindowStart;  // ClockMs at the window's start; -1 before the first frame
extern unsigned FrameCount;
extern float FrameWindowSum;

// Milliseconds since the program started.
int ClockMs();

// Sets FrameTime for this frame from the given clock, waiting until the mean reaches 6 ms; the
// window restarts once the summed means pass 250 ms.
void StepFrameTime(int (*clock)());

// StepFrameTime with ClockMs.
void UpdateFrameTime();

void ResetFrameTime();
