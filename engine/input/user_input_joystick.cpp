// KUserInput joysticks: capture through the multimedia joystick calls, directions from the axis
// positions (0 to 65535) and buttons by mask.
#include "engine/input/user_input.h"

namespace {

bool captured[2] = {false, false};

bool IsCaptured(int id) { return id >= 0 && id < 2 && captured[id]; }

// The position of a captured joystick, or false when it cannot be read.
bool Position(int id, JOYINFO* info) { return IsCaptured(id) && joyGetPos(UINT(id), info) == JOYERR_NOERROR; }

}  // namespace

namespace KUserInput {

bool JoystickCapture(int id) {
  JoystickRelease(id);
  if (id < 0 || id >= 2) return false;
  captured[id] = joySetCapture(InputWindow(), UINT(id), 0, FALSE) == JOYERR_NOERROR;
  return captured[id];
}

void JoystickRelease(int id) {
  if (!IsCaptured(id)) return;
  joyReleaseCapture(UINT(id));
  captured[id] = false;
}

bool JoystickLeft(int id) {
  JOYINFO info;
  return Position(id, &info) && info.wXpos < 11;
}

bool JoystickRight(int id) {
  JOYINFO info;
  return Position(id, &info) && info.wXpos > 65500;
}

bool JoystickUp(int id) {
  JOYINFO info;
  return Position(id, &info) && info.wYpos < 11;
}

bool JoystickDown(int id) {
  JOYINFO info;
  return Position(id, &info) && info.wYpos > 65500;
}

bool JoystickButtons(int id, int mask) {
  if (!IsCaptured(id)) return false;
  JOYINFOEX info = {};
  static_assert(sizeof info == 52, "JOYINFOEX is 52 bytes on Windows");
  info.dwSize = sizeof info;
  info.dwFlags = JOY_RETURNBUTTONS;
  return joyGetPosEx(UINT(id), &info) == JOYERR_NOERROR && (info.dwButtons & DWORD(mask)) != 0;
}

}  // namespace KUserInput
