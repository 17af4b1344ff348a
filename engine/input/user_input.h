// KUserInput: keyboard by engine key code, mouse position and wheel, the system pointer, two joysticks
// and the engine's software arrow pointer. Every query asks Windows at the moment of the call.
#pragma once
#include <stdint.h>
#include <windows.h>

#include "engine/input/key_codes.h"


struct KeyCodeEntry {
  int32_t code;
  uint16_t virtualKey;
  uint16_t unused;
};
// 101 entries in code order; on Windows other than NT Init rewrites the Shift and Control entries.
extern KeyCodeEntry KEYCODE_TABLE[KeyCodeCount];

namespace KUserInput {

void Init(HWND window);
bool IsKeyDown(KeyCode code);
void WaitKeyRelease(KeyCode code);
KeyCode KeyCodeFromVirtualKey(int virtualKey);

void SetMousePosition(int x, int y);
short GetMouseX();
short GetMouseY();
void SetWheelDelta(short delta);
short GetWheelDelta();
void ShowPointer();
void HidePointer();

bool JoystickCapture(int id);
void JoystickRelease(int id);
bool JoystickLeft(int id);
bool JoystickRight(int id);
bool JoystickUp(int id);
bool JoystickDown(int id);
bool JoystickButtons(int id, int mask);

void CreatePointerSprite();
void FreePointerSprite();
void DrawPointerSprite();

// The window given to the last Init; mouse coordinates are relative to its client area.
HWND InputWindow();

}  // namespace KUserInput
