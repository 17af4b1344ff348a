// The main edition's input: the keyboard and joystick 0 turned into the frame's input word, with the
// bomb latch, and the start and release of input around the run.
#pragma once

#include <cstdint>

extern uint32_t KeyboardFlags;  // the keyboard part of the last word read
extern bool BombLatch;          // a bomb key has stayed down since InputBomb was last reported
extern bool JoystickPresent;    // joystick 0 was captured at start-up

// Binds input to the game's window, hides the pointer for the run and captures joystick 0. Always true.
bool InitializeDInput();

// The keyboard part of the input word; InputBomb only in the first call of a press.
uint32_t ReadKeyboardFlags();
// The joystick part; 0 without a joystick.
uint32_t ReadJoystickFlags();

// Client coordinates of the game window.
void MoveMouse(int x, int y);

// Shows the pointer again and releases the joystick.
void ReleaseInput();

// Back to the load-time state.
void ResetInputMapping();
