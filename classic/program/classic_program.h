// The classic program from its settings and launcher to its shut-down.
#pragma once

#include <windows.h>

// Settings, launcher, window, display, pictures, keyboard, sound, music and stage times, then the
// message loop that plays one frame whenever no message waits. Returns the exit code.
int RunClassicProgram(HINSTANCE instance, int show);

// Takes every waiting message and, whenever none waits, plays and shows one frame; ends on the quit
// message or in the quit state. Returns the wParam of the last message taken.
int RunMessageLoop();
