// KDisplayGL window procedure and message pumping: close requests, painting while in the background,
// the display mode on activation changes, and the screenshot keys.
#include "engine/display/display_window.h"
#include "engine/opengl/display_gl.h"
#include "engine/pictures/screenshot_keys.h"

namespace {

// Screenshots of this back end are numbered from 1 in each run.
int screenshotCounter = 0;

}  // namespace

LRESULT CALLBACK KDisplayGL::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  KDisplayGL* display = reinterpret_cast<KDisplayGL*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (display && !PassToProgram(display->messageFilter, display->eventHandler, window, message, wParam, lParam))
    return 0;
  switch (message) {
    case WM_CLOSE:
    case WM_DESTROY:
      // Closing only asks: the owner ends its loop and deletes the display, which destroys the window.
      if (display) display->closeRequested = true;
      return 0;
    case WM_PAINT:
      if (display && GetForegroundWindow() != window) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        display->PresentFrame(false, true);
        EndPaint(window, &paint);
      }
      return 0;
    case WM_ACTIVATEAPP:
      if (display && display->fullScreen && display->window) {
        if (wParam) {
          display->ChangeDisplayMode(display->width, display->height, display->depth);
        } else {
          display->RestoreDisplayMode();
          ShowWindow(display->window, SW_MINIMIZE);
        }
      }
      return 0;
    default:
      return FinishDisplayMessage(window, message, wParam, lParam);
  }
}

// The screenshot keys (Left Shift with Print Screen or F12) first, then at most one message.
void KDisplayGL::PumpMessages() {
  TakeScreenshotOnKeys(*this, screenshotCounter, true);
  DispatchOneMessage();
}
