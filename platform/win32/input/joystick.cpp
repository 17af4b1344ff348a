// The multimedia joystick calls on SDL joysticks: id n is SDL device n; axes 0..65535, bit n = button n+1.
#include <SDL.h>

#include <map>

#include <windows.h>

#include "platform/win32/input/joystick.h"
#include "platform/win32/windows/sdl_session.h"

namespace {

// SDL joysticks already opened, by id. They stay open until CloseJoysticks.
std::map<UINT, SDL_Joystick*> opened;

SDL_Joystick* Open(UINT id) {
  if (!platform::EnsureSdl()) return nullptr;
  auto it = opened.find(id);
  // A cached joystick that is no longer attached is opened again instead of being returned.
  if (it != opened.end() && SDL_JoystickGetAttached(it->second)) return it->second;
  // An id at or past the current device count gives null, so that id reads as unplugged.
  if (int(id) >= SDL_NumJoysticks()) return nullptr;
  SDL_Joystick* joystick = SDL_JoystickOpen(int(id));
  if (joystick) opened[id] = joystick;
  return joystick;
}

DWORD Axis(SDL_Joystick* joystick, int axis) {
  // An axis the device lacks reads 32767, near the middle of 0..65535.
  if (axis >= SDL_JoystickNumAxes(joystick)) return 32767;
  // Shifts SDL's -32768..32767 up to 0..65535: full left, -32768, reads 0.
  return DWORD(int(SDL_JoystickGetAxis(joystick, axis)) + 32768);
}

DWORD Buttons(SDL_Joystick* joystick, DWORD* pressed) {
  DWORD bits = 0;
  int count = SDL_JoystickNumButtons(joystick);
  // At most 32 buttons fit in the bit mask. Button b sets bit b and adds one to pressed when a
  // counter is given.
  for (int b = 0; b < count && b < 32; ++b) {
    if (SDL_JoystickGetButton(joystick, b)) {
      bits |= 1u << b;
      if (pressed) ++*pressed;
    }
  }
  return bits;
}

}  // namespace

namespace platform {

void CloseJoysticks() {
  // Clearing the map after closing means the next Open starts from a fresh SDL_JoystickOpen.
  for (auto& entry : opened) SDL_JoystickClose(entry.second);
  opened.clear();
}

}  // namespace platform

// Always reports 16 ids, however many devices are attached.
UINT joyGetNumDevs(void) { return 16; }

MMRESULT joySetCapture(HWND, UINT joystickId, UINT, BOOL) {
  // Capture posts no joystick messages: nothing reads them, and they would crowd the message queue.
  return Open(joystickId) ? JOYERR_NOERROR : JOYERR_UNPLUGGED;
}

// Succeeds only for an id that was opened before, through capture or a position read.
MMRESULT joyReleaseCapture(UINT joystickId) { return opened.count(joystickId) ? JOYERR_NOERROR : JOYERR_PARMS; }

MMRESULT joyGetPos(UINT joystickId, LPJOYINFO info) {
  if (!info) return MMSYSERR_INVALPARAM;
  SDL_Joystick* joystick = Open(joystickId);
  if (!joystick) return JOYERR_UNPLUGGED;
  // Refreshes SDL's joystick state, so the reads below are current even when no events have been
  // pumped.
  SDL_JoystickUpdate();
  info->wXpos = Axis(joystick, 0);
  info->wYpos = Axis(joystick, 1);
  info->wZpos = Axis(joystick, 2);
  // The JOYINFO form reports only the first four buttons.
  info->wButtons = Buttons(joystick, nullptr) & 0xF;
  return JOYERR_NOERROR;
}

MMRESULT joyGetPosEx(UINT joystickId, LPJOYINFOEX info) {
  if (!info) return MMSYSERR_INVALPARAM;
  SDL_Joystick* joystick = Open(joystickId);
  if (!joystick) return JOYERR_UNPLUGGED;
  SDL_JoystickUpdate();
  info->dwXpos = Axis(joystick, 0);
  info->dwYpos = Axis(joystick, 1);
  info->dwZpos = Axis(joystick, 2);
  info->dwRpos = Axis(joystick, 3);
  info->dwUpos = Axis(joystick, 4);
  info->dwVpos = Axis(joystick, 5);
  // Zeroed first, because Buttons adds one for each pressed button to this count.
  info->dwButtonNumber = 0;
  info->dwButtons = Buttons(joystick, &info->dwButtonNumber);
  info->dwPOV = 0xFFFF;
  return JOYERR_NOERROR;
}
