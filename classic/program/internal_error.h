// The classic failure box.
#pragma once

#include <windows.h>

// A modal box owned by the window (or none) with the message and the caption "QUARVEL internal
// error"; returns 0 once it is closed. The platform operation without an owner uses GameWindow.
int ReportInternalError(HWND owner, const char* message);
