// The classic keyboard over DirectInput: the frame's input word and the typed letter of the name
// entry. The mouse is only set up and acquired; there is no joystick.
#pragma once

#include <windows.h>

#include <cstdint>

extern uint8_t KeyStateBuffer[256];  // bit 7 of a key code's byte: the key is down
extern uint32_t KeyboardFlags;
extern bool BombLatch;

// Makes and acquires the keyboard and mouse; false when DirectInput cannot be created or the keyboard
// cannot be made.
bool InitializeDInput(HWND window, HINSTANCE instance);

// The input word from the keyboard state (ReadInputFlags of platform_ops.h is the same call).
uint32_t ReadKeyboardFlags();

// The word of a key state buffer, with the bomb's first-frame rule on the latch.
uint32_t InputFlagsFromKeys(const uint8_t* keys, bool& bombLatch);

// 'A' to 'Z' of the first letter key down in alphabetical order, or 0.
int ReadTypedLetter();
int TypedLetterFromKeys(const uint8_t* keys);

bool AcquireInput();
bool UnacquireInput();
void ReleaseInput();
