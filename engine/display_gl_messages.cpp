// KDisplayGL window procedure and message pumping: close requests, painting while in the background,
// the display mode on activation changes, the wheel, and the screenshot keys.
#include <cstdio>

#include "app_folder.h"
#include "display_gl.h"
#include "engine_messages.h"
#include "user_input.h"

namespace {

// Screenshots of this back end are numbered from 1 in each run.
int screenshotCounter = 0;
char screenshotName[260];

constexpr KeyCode LeftShiftKey = 5, F12Key = 21, PrintScreenKey = 97;

}  // namespace

LRESULT CALLBACK KDisplayGL::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  KDisplayGL* display = reinterpret_cast<KDisplayGL*>(GetWindowLongA(window, GWL_USERDATA));
  if (display) {
    const EngineMessageContext context = {display->messageFilter,
                                          display->eventHandler,
                                          KUserInput::GetMouseX(),
                                          KUserInput::GetMouseY(),
                                          KUserInput::KeyCodeFromVirtualKey,
                                          KUserInput::SetWheelDelta};
    if (!PassMessageToProgram(context, window, message, wParam, lParam)) return 0;
  }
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
    case WM_MOUSEWHEEL:
      KUserInput::SetWheelDelta(short(HIWORD(wParam)));
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// Left Shift with Print Screen or F12 writes the next "screenshot%d.tga" into the application folder.
void KDisplayGL::TakeScreenshotOnKeys() {
  if (!KUserInput::IsKeyDown(LeftShiftKey)) return;
  if (!KUserInput::IsKeyDown(PrintScreenKey) && !KUserInput::IsKeyDown(F12Key)) return;
  ++screenshotCounter;
  std::snprintf(screenshotName, sizeof screenshotName, "screenshot%d.tga", screenshotCounter);
  SaveScreenImage(MakeAppPath(screenshotName), 2, 0, 0);
  KUserInput::WaitKeyRelease(PrintScreenKey);
  KUserInput::WaitKeyRelease(LeftShiftKey);
}

void KDisplayGL::PumpMessages() {
  TakeScreenshotOnKeys();
  MSG msg;
  if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
