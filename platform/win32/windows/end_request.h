// SIGTERM, SIGINT and SIGHUP end a program as closing its window does. The handler only notes the
// request; the message pump turns it into WM_CLOSE for the newest window (and for each box or window
// that comes up after it), and a watchdog ends the process with code 0 when that close has not ended it
// a few seconds later (a state in which no pump runs, or no window is there to close).
#pragma once

namespace platform {

// Installs the handlers and starts the watchdog; the programs call it before WinMain.
void EndOnSignals();
// True once a signal has asked the program to end.
bool EndRequested();

}  // namespace platform
