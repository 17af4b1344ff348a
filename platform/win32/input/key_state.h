// Keys: SDL scan codes to virtual keys and PC scan codes, and the layer's own table of keys held down,
// so GetAsyncKeyState agrees with the key messages the window saw (injected keys included).
#pragma once
#include <SDL.h>

#include <windows.h>

namespace platform {

struct KeyInfo {
  BYTE virtualKey;  // side-specific for Shift, Control and Alt
  BYTE scanCode;    // PC set 1
  bool extended;
};

bool KeyFromScancode(SDL_Scancode scancode, KeyInfo* info);
// The virtual key that key messages carry: Shift, Control and Alt in their generic form.
BYTE MessageVirtualKey(BYTE virtualKey);
// A scan code producing this virtual key under the current layout, or SDL_SCANCODE_UNKNOWN.
SDL_Scancode ScancodeForVirtualKey(UINT virtualKey);

void SetKeyDown(BYTE virtualKey, bool down);
bool IsKeyDown(BYTE virtualKey);
void ResetKeyState();

}  // namespace platform
