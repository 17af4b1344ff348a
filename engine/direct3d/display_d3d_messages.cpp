// KDisplayD3D window procedure and message pumping: close requests, the screenshot keys, the wait while
// minimised and the rebuild after lost surfaces.
#include "engine/clock/frame_pacing.h"
#include "engine/direct3d/display_d3d.h"
#include "engine/direct3d/graphic_d3d.h"
#include "engine/display/display_window.h"
#include "engine/pictures/screenshot_keys.h"

namespace {

// Screenshots of this back end are numbered from 1 in each run.
int screenshotCounter = 0;

}  // namespace

LRESULT CALLBACK KDisplayD3D::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  KDisplayD3D* display = reinterpret_cast<KDisplayD3D*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (display && !PassToProgram(display->messageFilter, display->eventHandler, window, message, wParam, lParam))
    return 0;
  switch (message) {
    case WM_CLOSE:
    case WM_DESTROY:
      if (display) display->closeRequested = true;
      PostQuitMessage(0);
      return 0;
    default:
      return FinishDisplayMessage(window, message, wParam, lParam);
  }
}

// The screenshot keys (Left Shift with Print Screen; not F12 on this display), at most one message, the wait
// while minimised, then the rebuild after a lost primary.
void KDisplayD3D::PumpMessages() {
  TakeScreenshotOnKeys(*this, screenshotCounter, false);
  DispatchOneMessage();
  WaitWhileMinimised(window);
  if (primarySurface && primarySurface->IsLost() == DDERR_SURFACELOST && !closeRequested) {
    ReleaseDevice();
    ReleaseSurfaces();
    // A failed rebuild leaves the display without a device: presents then return at once.
    if (InitDirect3D()) KGraphicD3D::ReloadAll();
  }
}
