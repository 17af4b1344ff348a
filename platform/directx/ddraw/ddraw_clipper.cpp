// Clippers: a window handle whose client rectangle, in screen coordinates, bounds blits.
#include "platform/directx/ddraw/ddraw_clipper.h"

#include <windows.h>

namespace platform {

HRESULT DdrawClipper::GetHWnd(HWND* out) {
  if (!out) return DDERR_INVALIDPARAMS;
  *out = window;
  return DD_OK;
}

HRESULT DdrawClipper::SetHWnd(DWORD, HWND w) {
  if (w && !IsWindow(w)) return DDERR_INVALIDPARAMS;
  window = w;
  return DD_OK;
}

bool DdrawClipper::ClipRect(RECT* rect) const {
  RECT client;
  if (!window || !GetClientRect(window, &client)) return false;
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  *rect = RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  return true;
}

}  // namespace platform
