// Every end of the classic program before its normal shut-down.
#pragma once

// Stops the sound, puts the settings file back into its at-rest form, unwritten, and ends the program
// with code 0.
[[noreturn]] void EndProgramEarly();

// The same without ending: for start-up steps that return from WinMain.
void StopBeforeEarlyEnd();

// Only the settings file: for the launcher's quit, before any sound has started.
void RestoreSettingsAtRest();
