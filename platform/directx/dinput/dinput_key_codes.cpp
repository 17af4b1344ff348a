// Builds the key-code table once from the layer's own SDL scan-code translation, so DirectInput sees a key
// exactly when the window's key messages did.
#include "platform/directx/dinput/dinput_key_codes.h"

#include "platform/win32/input/key_state.h"

namespace platform {

BYTE VirtualKeyForDik(int dik) {
  static BYTE table[256] = {};
  static bool built = false;
  if (!built) {
    built = true;
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
      KeyInfo info;
      if (!KeyFromScancode(SDL_Scancode(s), &info) || !info.scanCode) continue;
      int code = (info.scanCode & 0x7F) | (info.extended ? 0x80 : 0);
      if (!table[code]) table[code] = info.virtualKey;
    }
  }
  return dik >= 0 && dik < 256 ? table[dik] : 0;
}

}  // namespace platform
