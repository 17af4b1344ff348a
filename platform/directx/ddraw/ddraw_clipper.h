// A clipper bound to a window: blits to its surface stay inside the window's client area.
#pragma once
#include <ddraw.h>

#include "platform/directx/com_object.h"

namespace platform {

class DdrawClipper final : public ComObject<DdrawClipper, IDirectDrawClipper> {
 public:
  HRESULT GetHWnd(HWND* window) override;
  HRESULT SetHWnd(DWORD flags, HWND window) override;

  HWND Window() const { return window; }
  // The client area in screen coordinates, or false without a live window.
  bool ClipRect(RECT* rect) const;

 private:
  HWND window = nullptr;
};

}  // namespace platform
