// What the one DirectDraw object shares with its surfaces: the cooperative window, exclusive mode and
// whether it is lost in the background, the live surfaces, and the pending flip.
#pragma once
#include <set>

#include <windows.h>

#include "platform/directx/ddraw/ddraw_vblank.h"

namespace platform {

class DdrawSurface;

struct DdrawSession {
  HWND window = nullptr;
  bool exclusive = false;
  WNDPROC programProc = nullptr;  // the window's own procedure while ours watches activation
  DEVMODEA mode = DEVMODEA();     // the mode set in exclusive mode, set again on reactivation
  bool modeSet = false;
  bool displayLost = false;       // exclusive mode gave the display up on deactivation
  std::set<DdrawSurface*> surfaces;
  VblankClock::time_point flipPendingUntil;

  // Exclusive mode while another program is in front: surfaces are lost and cannot be restored.
  bool InBackground() const { return exclusive && GetForegroundWindow() != window; }
};

DdrawSession& Session();

}  // namespace platform
