// Turns SDL events into the messages a Windows program sees. Input becomes posted messages, activation becomes
// sent messages; the key-state table changes as the key events are taken from SDL.
#include "platform/win32/windows/sdl_event_translation.h"

#include "platform/win32/input/cursor.h"
#include "platform/win32/input/key_state.h"
#include "platform/win32/windows/message_queue.h"
#include "platform/win32/windows/sdl_session.h"
#include "platform/win32/windows/window_system.h"

namespace {

// Key and wheel events go to the window whose SDL id matches, or else to the foreground window.
// When neither exists the result is null, and the caller drops the event.
HWND KeyTarget(Uint32 windowId) {
  HWND w = platform::WindowFromSdlId(windowId);
  return w ? w : GetForegroundWindow();
}

void TranslateKey(const SDL_KeyboardEvent& key) {
  platform::KeyInfo info;
  if (!platform::KeyFromScancode(key.keysym.scancode, &info)) return;
  bool down = key.type == SDL_KEYDOWN;
  // wasDown is read before SetKeyDown so that it holds the state from before this event. The table
  // is updated even when no target window exists, so the key still counts as held.
  bool wasDown = platform::IsKeyDown(info.virtualKey);
  platform::SetKeyDown(info.virtualKey, down);
  HWND target = KeyTarget(key.windowID);
  if (!target) return;
  // lParam: repeat count 1, scan code in bits 16-23, extended bit 24, previous state 30, transition 31.
  DWORD lParam = 1u | (DWORD(info.scanCode) << 16) | (info.extended ? (1u << 24) : 0u);
  // Holding A gives a first press with bit 30 clear and auto-repeats with bit 30 set. A release
  // always sets bits 30 and 31.
  if (wasDown) lParam |= 1u << 30;
  if (!down) lParam |= (1u << 30) | (1u << 31);
  // Alt is read after the table update, so pressing Alt already counts as held: its own press
  // becomes WM_SYSKEYDOWN with bit 29 set. F10 is a system key even without Alt.
  bool alt = platform::IsKeyDown(VK_MENU);
  bool system = info.virtualKey == VK_F10 || alt || info.virtualKey == VK_LMENU || info.virtualKey == VK_RMENU;
  if (alt) lParam |= 1u << 29;
  UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  // The key-state table is keyed by info.virtualKey, while wParam is what MessageVirtualKey makes
  // of it.
  PostMessageA(target, message, platform::MessageVirtualKey(info.virtualKey), LPARAM(lParam));
}

void TranslateMotion(HWND w, int x, int y) {
  // The position is mapped to client coordinates through the presentation rectangle. A
  // screen-coordinate copy goes to the layer's cursor, and the message carries the client form.
  POINT client = platform::WindowPixelToClient(w, x, y);
  POINT screen = client;
  ClientToScreen(w, &screen);
  platform::SetCursorPosition(screen);
  PostMessageA(w, WM_MOUSEMOVE, platform::MouseKeyFlags(), MAKELPARAM(client.x, client.y));
}

void TranslateButton(const SDL_MouseButtonEvent& button) {
  HWND w = platform::WindowFromSdlId(button.windowID);
  if (!w) return;
  static const UINT DownMessages[] = {WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN};
  static const UINT UpMessages[] = {WM_LBUTTONUP, WM_MBUTTONUP, WM_RBUTTONUP};
  static const UINT DoubleClickMessages[] = {WM_LBUTTONDBLCLK, WM_MBUTTONDBLCLK, WM_RBUTTONDBLCLK};
  static const BYTE ButtonKeys[] = {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON};
  // Only left, middle and right are translated; other buttons post nothing. i indexes the three
  // parallel tables: SDL_BUTTON_LEFT gives 0, MIDDLE gives 1 and RIGHT gives 2.
  if (button.button < SDL_BUTTON_LEFT || button.button > SDL_BUTTON_RIGHT) return;
  int i = button.button - SDL_BUTTON_LEFT;
  bool down = button.type == SDL_MOUSEBUTTONDOWN;
  // The button's key-state entry changes before the message is built.
  platform::SetKeyDown(ButtonKeys[i], down);
  POINT client = platform::WindowPixelToClient(w, button.x, button.y);
  UINT message = down ? DownMessages[i] : UpMessages[i];
  // Classes asking for double clicks get the second press of a double click as its own message.
  if (down && button.clicks == 2 && (w->classStyle & CS_DBLCLKS)) message = DoubleClickMessages[i];
  PostMessageA(w, message, platform::MouseKeyFlags(), MAKELPARAM(client.x, client.y));
}

void TranslateWheel(const SDL_MouseWheelEvent& wheel) {
  HWND w = KeyTarget(wheel.windowID);
  // An event with only horizontal movement (y == 0) posts nothing. Each notch is WHEEL_DELTA: y =
  // -2 gives -240, and a flipped direction turns that into 240.
  if (!w || wheel.y == 0) return;
  int delta = wheel.y * WHEEL_DELTA;
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
  POINT screen;
  GetCursorPos(&screen);
  // Unlike the button messages, the wheel message carries screen coordinates, taken from
  // GetCursorPos rather than from the event.
  PostMessageA(w, WM_MOUSEWHEEL, MAKEWPARAM(platform::MouseKeyFlags(), delta), MAKELPARAM(screen.x, screen.y));
}

void TranslateWindowEvent(const SDL_WindowEvent& e) {
  HWND w = platform::WindowFromSdlId(e.windowID);
  if (!w) return;
  // Test-hook focus events are the only ones honoured in headless runs. There the layer assigns
  // focus itself when windows are shown.
  bool injected = e.data1 == platform::InjectedFocusTag;
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      PostMessageA(w, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      w->needsPaint = true;
      platform::ApplyFrame(w);  // a border change left until the window was shown
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (injected || !platform::IsHeadless()) platform::SetForeground(w);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys released while another window has focus would stay down otherwise.
      if ((injected || !platform::IsHeadless()) && GetForegroundWindow() == w) {
        platform::SetForeground(nullptr);
        platform::ResetKeyState();
      }
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      w->minimized = true;
      // Clearing the foreground queues WM_ACTIVATEAPP FALSE for this window.
      if (GetForegroundWindow() == w) platform::SetForeground(nullptr);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      w->minimized = false;
      w->needsPaint = true;
      break;
    default:
      break;
  }
}

}  // namespace

namespace platform {

void TranslateSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key);
      break;
    case SDL_MOUSEMOTION:
      if (HWND w = WindowFromSdlId(event.motion.windowID)) TranslateMotion(w, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateButton(event.button);
      break;
    case SDL_MOUSEWHEEL:
      TranslateWheel(event.wheel);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window);
      break;
    case SDL_QUIT:
      // FirstWindow is the first entry in the window set's pointer order, which is not necessarily
      // the first window made.
      if (HWND w = FirstWindow()) PostMessageA(w, WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

}  // namespace platform
