// The name entry's state and the rules both editions share: the blink timer, typing a letter into the
// row's name and Backspace with its latch.
#pragma once

#include <cstdint>

inline constexpr int TypedNameLength = 8;
inline constexpr float NameEntryBlinkRestart = 30000.0f;

extern int NameEntryRow;            // the row being named, 0..6
extern float NameEntryBlinkTimer;   // ms, counts down by FrameTime
extern bool LetterLatch;            // a letter was taken and its keys are not yet all up
extern bool BackspaceLatch;

// Counts the blink timer down (restarting at 30000 once it reaches 0); true in the 600 of every
// 1200 ms in which the plaque and the row cursor show.
bool StepNameEntryBlink();

// The placeholder "?" gives way to the first letter; a letter is appended while the name is shorter
// than 8 characters. name is a row's 12-byte name.
void TypeLetterIntoName(char* name, int letter);

// Backspace removes the last character (the "?" too) once per press.
void UpdateNameBackspace(uint32_t input, char* name);

void ResetNameEntryRules();
