// A clipper bound to a window: blits to its surface stay inside the window's client area.
#pragma once
#include <ddraw.h>

namespace platform {

class DdrawClipper final : public IDirectDrawClipper {
 public:
  HRESULT QueryInterface(REFIID iid, LPVOID* object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetHWnd(HWND* window) override;
  HRESULT SetHWnd(DWORD flags, HWND window) override;

  HWND Window() const { return window; }
  // The client area in screen coordinates, or false without a live window.
  bool ClipRect(RECT* rect) const;

 private:
  ULONG refs = 1;
  HWND window = nullptr;
};

}  // namespace platform
