// Cursor calls: the show counter, the current cursor, positions in virtual-screen coordinates and
// client <-> screen conversion through the window's client origin.
#include "platform/win32/input/cursor.h"

#include <SDL.h>

#include "platform/win32/input/key_state.h"
#include "platform/win32/windows/sdl_session.h"
#include "platform/win32/windows/window_system.h"

namespace {

// The position last set, in virtual-screen coordinates. It is what GetCursorPos reports.
POINT cursorPosition = {0, 0};
// The ShowCursor counter. The cursor is visible while it is 0 or more, so ShowCursor(FALSE) from 0
// hides it at -1.
int showCount = 0;
// Only stored and handed back by SetCursor. Nothing here draws it.
HICON__* currentCursor = nullptr;

}  // namespace

struct HICON__ {
  int id;
};

namespace platform {

void SetCursorPosition(POINT screen) { cursorPosition = screen; }

WPARAM MouseKeyFlags() {
  WPARAM flags = 0;
  // Only these five MK_* flags are reported, each taken from the layer's key state.
  if (IsKeyDown(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (IsKeyDown(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (IsKeyDown(VK_MBUTTON)) flags |= MK_MBUTTON;
  if (IsKeyDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (IsKeyDown(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

void ResetCursor() {
  cursorPosition = POINT{0, 0};
  showCount = 0;
  currentCursor = nullptr;
  // Shows the SDL cursor again only when the SDL session can be started.
  if (EnsureSdl()) SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace platform

int ShowCursor(BOOL show) {
  // Each call moves the counter by one, so calls must pair up. Two hides need two shows before the
  // cursor is visible again.
  showCount += show ? 1 : -1;
  if (platform::EnsureSdl()) SDL_ShowCursor(showCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  return showCount;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  static HICON__ arrow = {32512};
  // The single handle is for the system arrow: a null instance with the IDC_ARROW pointer value.
  // Every other request returns null.
  if (!instance && name == IDC_ARROW) return &arrow;
  return nullptr;
}

HICON LoadIconA(HINSTANCE, LPCSTR) {
  // No program resource holds an icon the layer can find yet.
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = currentCursor;
  currentCursor = cursor;
  return previous;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = cursorPosition;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  // The stored position is updated even when there is no live foreground window to move the real
  // mouse in.
  cursorPosition = POINT{x, y};
  HWND window = GetForegroundWindow();
  if (platform::IsLiveWindow(window)) {
    POINT client = {x, y};
    ScreenToClient(window, &client);
    SDL_Rect r = platform::PresentationRect(window);
    RECT c;
    GetClientRect(window, &c);
    // The client rectangle is mapped onto the presentation rectangle. With c.right 640, r.x 160
    // and r.w 1280, client.x 320 warps to x 800. A client area with no width or height skips the
    // warp, which also avoids dividing by zero.
    if (c.right > 0 && c.bottom > 0)
      SDL_WarpMouseInWindow(window->sdl, r.x + int(client.x * r.w / c.right), r.y + int(client.y * r.h / c.bottom));
  }
  return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point) {
  if (!platform::IsLiveWindow(window) || !point) return FALSE;
  // The client origin is the top-left of window->rect, so conversion is a plain offset and
  // ScreenToClient is its exact inverse.
  point->x += window->rect.left;
  point->y += window->rect.top;
  return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
  if (!platform::IsLiveWindow(window) || !point) return FALSE;
  point->x -= window->rect.left;
  point->y -= window->rect.top;
  return TRUE;
}
