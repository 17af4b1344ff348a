// The pointer's position in virtual-screen coordinates and the mouse-button state, kept by the layer.
#pragma once
#include <windows.h>

namespace platform {

void SetCursorPosition(POINT screen);
WPARAM MouseKeyFlags();  // MK_* flags of buttons and modifier keys held
void ResetCursor();

}  // namespace platform
