// The window side shared by the OpenGL and Direct3D displays: class, placement, style moves and the entry of
// their window procedures.
#include "engine/display/display_window.h"

#include "engine/display/engine_messages.h"
#include "engine/input/user_input.h"

namespace {
constexpr int ProgramIcon = 160;
}

void RegisterDisplayClass(const char* className, WNDPROC procedure) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass = {};
  // Without CS_DBLCLKS the window gets no WM_LBUTTONDBLCLK or WM_RBUTTONDBLCLK, and
  // FillEventRecord could never produce EventDoubleClick.
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(ProgramIcon));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = className;
  // The result is not checked, so the second display's failed registration is harmless.
  RegisterClassA(&windowClass);
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

POINT CentredOrigin(int windowWidth, int windowHeight) {
  // A 808-pixel-wide window on a 1024-pixel screen starts at (1024-808)/2 = 108; a window wider
  // than the screen gets a negative origin.
  return {(GetSystemMetrics(SM_CXSCREEN) - windowWidth) / 2, (GetSystemMetrics(SM_CYSCREEN) - windowHeight) / 2};
}

HWND CreateCentredWindow(const char* className, const char* title, DWORD style, int clientWidth,
                         int clientHeight) {
  RECT rect = {0, 0, clientWidth, clientHeight};
  // Grows the client rectangle by the caption and borders of style, so the client area comes out
  // at exactly clientWidth x clientHeight.
  AdjustWindowRect(&rect, style, FALSE);
  const int windowWidth = rect.right - rect.left, windowHeight = rect.bottom - rect.top;
  const POINT origin = CentredOrigin(windowWidth, windowHeight);
  return CreateWindowExA(0, className, title, style, origin.x, origin.y, windowWidth, windowHeight, nullptr,
                         nullptr, GetModuleHandleA(nullptr), nullptr);
}

void MoveToWindowedStyle(HWND window, int clientWidth, int clientHeight) {
  RECT rect = {0, 0, clientWidth, clientHeight};
  // The frame is measured for the windowed style before it is applied, so the client area still
  // matches after the move.
  AdjustWindowRect(&rect, DisplayWindowedStyle, FALSE);
  SetWindowLongA(window, GWL_STYLE, LONG(DisplayWindowedStyle));
  const int windowWidth = rect.right - rect.left, windowHeight = rect.bottom - rect.top;
  const POINT origin = CentredOrigin(windowWidth, windowHeight);
  MoveWindow(window, origin.x, origin.y, windowWidth, windowHeight, TRUE);
  UpdateWindow(window);
}

void MoveToFullScreenStyle(HWND window, int width, int height) {
  // The full-screen style has no frame, so width x height is the whole window, placed at the
  // screen's corner.
  SetWindowLongA(window, GWL_STYLE, LONG(DisplayFullScreenStyle));
  MoveWindow(window, 0, 0, width, height, TRUE);
  UpdateWindow(window);
}

bool PassToProgram(MessageFilter filter, EventHandler handler, HWND window, UINT message, WPARAM wParam,
                   LPARAM lParam) {
  // The cursor is read from the input module when the message arrives, not taken from lParam.
  const EngineMessageContext context = {filter,
                                        handler,
                                        KUserInput::GetMouseX(),
                                        KUserInput::GetMouseY(),
                                        KUserInput::KeyCodeFromVirtualKey,
                                        KUserInput::SetWheelDelta};
  return PassMessageToProgram(context, window, message, wParam, lParam);
}

LRESULT FinishDisplayMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Returning 0 marks the wheel as handled, so it never reaches DefWindowProcA.
  if (message == WM_MOUSEWHEEL) {
    KUserInput::SetWheelDelta(short(HIWORD(wParam)));
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void DispatchOneMessage() {
  MSG msg;
  // Takes at most one message per call; any others stay queued until the next call.
  if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
