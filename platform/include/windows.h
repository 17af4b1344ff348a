// The Windows view of our layer: code above the layer includes this and calls the API by its Windows names.
#pragma once
#include "win_types.h"
#include "winbase.h"
#include "winuser.h"
#include "wingdi.h"
#include "wingdi_bitmaps.h"
#include "windows_dialogs.h"
#include "mmsystem.h"
#include "crt_win.h"

// Supplied by each program; the layer's own main() starts it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
