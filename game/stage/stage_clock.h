// The stage clock: counts StageTime down, sounds the ten-second warning and kills on time-out.
#pragma once

extern bool ClockWarned;  // the ten-second warning sound has been started

constexpr float ClockWarningSeconds = 10.0f;

// Each frame of play.
void UpdateStageClock();

// Stops the warning sound if it runs and re-arms the warning.
void SilenceClockWarning();
