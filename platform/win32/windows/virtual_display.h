// The virtual display: the emulated display mode and the mode list, answered instead of the real desktop.
#pragma once
#include <windows.h>

namespace platform {

DEVMODEA CurrentDisplayMode();
void ResetDisplayMode();  // back to the desktop's mode

}  // namespace platform
