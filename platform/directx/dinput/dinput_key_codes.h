// DirectInput key codes (positional set-1 scan codes) to the virtual keys of the layer's key-state table.
#pragma once
#include <windows.h>

namespace platform {

// The virtual key the key at that position produces, 0 when no key sits there.
BYTE VirtualKeyForDik(int dik);

}  // namespace platform
