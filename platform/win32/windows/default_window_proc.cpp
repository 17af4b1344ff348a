// The default handling of messages and the character translation of key messages.
#include <windows.h>

#include "platform/win32/input/key_state.h"
#include "platform/win32/windows/window_system.h"

namespace {

// The character a key produces on a US layout, or 0.
char CharacterOf(WPARAM virtualKey) {
  // Shift comes from the layer's own key table, not from the message, so the table must already
  // reflect this key-down.
  bool shift = platform::IsKeyDown(VK_SHIFT);
  if (virtualKey >= 'A' && virtualKey <= 'Z') return char(shift ? virtualKey : virtualKey - 'A' + 'a');
  // Shifted digits give no character, because their symbols are not mapped.
  if (virtualKey >= '0' && virtualKey <= '9' && !shift) return char(virtualKey);
  // Keypad digits give their digit whatever Shift does. With Num Lock off, KeyFromScancode has
  // already turned these into navigation keys, which give nothing.
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return char('0' + (virtualKey - VK_NUMPAD0));
  switch (virtualKey) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 27;
    default: return 0;
  }
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
  // Only key-downs are translated. The character is posted after whatever is already queued and
  // carries the original lParam.
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  char c = CharacterOf(msg->wParam);
  if (!c) return FALSE;
  PostMessageA(msg->hwnd, msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, WPARAM((unsigned char)c), msg->lParam);
  return TRUE;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages for a window that is no longer live return 0 without any handling.
  if (!platform::IsLiveWindow(window)) return 0;
  switch (message) {
    case WM_NCCREATE:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SYSKEYDOWN:
      // Bit 29 of lParam is the Alt context flag, so this is Alt+F4. The posted WM_CLOSE, if it
      // reaches this procedure, destroys the window.
      if (wParam == VK_F4 && (lParam & (1 << 29))) PostMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_RBUTTONUP: {
      POINT screen;
      GetCursorPos(&screen);
      SendMessageA(window, WM_CONTEXTMENU, WPARAM(window), MAKELPARAM(screen.x, screen.y));
      return 0;
    }
    default:
      return 0;
  }
}
