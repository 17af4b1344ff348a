// Window classes and windows: creation with Windows' message order, styles, user data, show states,
// full screen on the desktop for a pop-up that covers the virtual screen, and destruction.
#include "platform/win32/windows/window_system.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/win32/windows/message_queue.h"
#include "platform/win32/windows/sdl_session.h"
#include "platform/win32/windows/virtual_display.h"
#include "platform/win32/windows/x11_window_mapping.h"

namespace {

// The copied WNDCLASSA's name pointers are pointed at this entry's own strings. They stay valid
// because std::map nodes do not move.
struct WindowClass {
  WNDCLASSA wc;
  std::string name;
  std::string menuName;
};

std::map<std::string, WindowClass>& Classes() {
  static std::map<std::string, WindowClass> classes;
  return classes;
}

// The set is ordered by pointer value, so every loop over it follows addresses rather than
// creation order; madeAs records creation order.
std::set<HWND>& Windows() {
  static std::set<HWND> windows;
  return windows;
}

// SetForeground normally changes this and queues the activation messages. DestroyWindow and
// DestroyAllWindows clear it directly, with no message.
HWND foregroundWindow = nullptr;

// Class names are looked up case-insensitively, and a null name becomes empty.
std::string Lower(const char* text) {
  std::string result = text ? text : "";
  _strlwr(&result[0]);
  return result;
}

int Width(const RECT& r) { return int(r.right - r.left); }
int Height(const RECT& r) { return int(r.bottom - r.top); }

// WS_CAPTION is two bits, so a window with only one of them can still qualify. At an 800x600 mode,
// a pop-up at {0,0,800,600} covers the screen and {0,0,799,600} does not.
bool CoversVirtualScreen(HWND w) {
  if ((w->style & WS_CAPTION) == WS_CAPTION || (w->style & WS_CHILD)) return false;
  DEVMODEA mode = platform::CurrentDisplayMode();
  return w->rect.left <= 0 && w->rect.top <= 0 && w->rect.right >= LONG(mode.dmPelsWidth) &&
         w->rect.bottom >= LONG(mode.dmPelsHeight);
}

// SDL's X11 back end waits up to 100 ms for each move or resize to be confirmed, so only a real change
// is sent on.
void PlaceSdlWindow(SDL_Window* window, const SDL_Rect& area) {
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (width != area.w || height != area.h) SDL_SetWindowSize(window, area.w, area.h);
  SDL_GetWindowPosition(window, &x, &y);
  if (x != area.x || y != area.y) SDL_SetWindowPosition(window, area.x, area.y);
}

bool SameArea(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

void ApplyGeometry(HWND w) {
  if (!w->sdl) return;
  // A hidden window is never full screen. The SDL size is clamped to at least 1x1. Full screen
  // replaces the area with the whole desktop: a 640x480 mode on a 1920x1080 desktop gives a
  // 1920x1080 SDL window, and PresentationRect scales the picture into it.
  w->fullScreen = w->visible && CoversVirtualScreen(w);
  SDL_Rect area = {int(w->rect.left), int(w->rect.top), std::max(1, Width(w->rect)), std::max(1, Height(w->rect))};
  bool fullScreenRequest = false;
  SDL_DisplayMode desktop;
  if (w->fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    const SDL_Rect wholeDesktop = {0, 0, desktop.w, desktop.h};
    // A window already over the whole desktop needs no request; without a window manager nobody honours
    // one, and the layer covers the desktop itself.
    fullScreenRequest = !platform::IsHeadless() && !SameArea(area, wholeDesktop);
    area = wholeDesktop;
  }
  SDL_SetWindowFullscreen(w->sdl, fullScreenRequest ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);  // SDL skips no change
  // Without a request the full-screen flag has just been cleared, so the window is placed at its
  // own area.
  if (!fullScreenRequest) PlaceSdlWindow(w->sdl, area);
  platform::ApplyFrame(w);
}

// Hidden at first, as every window is until shown. A window is made for OpenGL only once a GL context
// is asked for it: that flag makes SDL load the GL driver, which a surface-only program never needs.
SDL_Window* NewSdlWindow(HWND w, Uint32 flags) {
  // The window's rect is used directly as the SDL position and size, so virtual-screen coordinates
  // are desktop coordinates.
  return SDL_CreateWindow(w->title.c_str(), int(w->rect.left), int(w->rect.top), std::max(1, Width(w->rect)),
                          std::max(1, Height(w->rect)), flags | SDL_WINDOW_HIDDEN);
}

void MarkShown(HWND w) {
  w->visible = true;
  w->minimized = false;
  w->needsPaint = true;
  // The steps run in order: map, undo any minimize, fix geometry and frame, then raise.
  platform::MapSdlWindow(w->sdl);
  SDL_RestoreWindow(w->sdl);
  ApplyGeometry(w);
  SDL_RaiseWindow(w->sdl);
  // Showing a window of a program that has none active makes it the active one, as on Windows; the
  // window manager's focus events follow. Without one nobody hands out focus at all.
  if (platform::IsHeadless() || !foregroundWindow) platform::SetForeground(w);
}

}  // namespace

namespace platform {

HWND WindowFromSdlId(Uint32 id) {
  for (HWND w : Windows()) {
    if (w->sdl && SDL_GetWindowID(w->sdl) == id) return w;
  }
  return nullptr;
}

HWND FirstWindow() { return Windows().empty() ? nullptr : *Windows().begin(); }

// A visible window beats a hidden one, and between equals the larger madeAs wins. For example, a
// visible first window beats a hidden third.
HWND NewestWindow() {
  HWND newest = nullptr;
  for (HWND w : Windows()) {
    const bool better = !newest || (w->visible != newest->visible ? w->visible : w->madeAs > newest->madeAs);
    if (better) newest = w;
  }
  return newest;
}

bool IsLiveWindow(HWND window) { return window && Windows().count(window) > 0; }

void ApplyFrame(HWND w) {
  if (!w->sdl) return;
  // A border change that could wait is made once the window manager has shown the window.
  if (BorderChangeIsSafe(w->sdl))
    SDL_SetWindowBordered(w->sdl, (w->style & WS_CAPTION) == WS_CAPTION ? SDL_TRUE : SDL_FALSE);
  // Resizability is always applied, while the border follows only when BorderChangeIsSafe allows
  // it.
  SDL_SetWindowResizable(w->sdl, (w->style & WS_THICKFRAME) ? SDL_TRUE : SDL_FALSE);
}

void UpdateFullScreenWindows() {
  for (HWND w : Windows()) ApplyGeometry(w);
}

SDL_Rect PresentationRect(HWND w) {
  int dw = 0, dh = 0;
  if (w->sdl) SDL_GL_GetDrawableSize(w->sdl, &dw, &dh);
  int cw = std::max(1, Width(w->rect)), ch = std::max(1, Height(w->rect));
  if (dw <= 0 || dh <= 0) return SDL_Rect{0, 0, cw, ch};
  // Largest picture of the client's aspect that fits, centred.
  int outW = dw, outH = int(int64_t(dw) * ch / cw);
  if (outH > dh) {
    outH = dh;
    outW = int(int64_t(dh) * cw / ch);
  }
  return SDL_Rect{(dw - outW) / 2, (dh - outH) / 2, outW, outH};
}

POINT WindowPixelToClient(HWND w, int x, int y) {
  // SDL reports mouse positions in window points; scale to drawable pixels first.
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(w->sdl, &ww, &wh);
  SDL_GL_GetDrawableSize(w->sdl, &dw, &dh);
  if (ww > 0 && wh > 0) {
    x = int(int64_t(x) * dw / ww);
    y = int(int64_t(y) * dh / wh);
  }
  SDL_Rect r = PresentationRect(w);
  POINT p;
  // Continuing that example with equal window and drawable sizes, x = 960 maps to (960 − 240) ×
  // 640 / 1440 = 320. Points outside the picture give coordinates outside the client area, and no
  // clamping is done.
  p.x = LONG(r.w > 0 ? int64_t(x - r.x) * Width(w->rect) / r.w : x);
  p.y = LONG(r.h > 0 ? int64_t(y - r.y) * Height(w->rect) / r.h : y);
  return p;
}

bool EnsureGlWindow(HWND w) {
  if (!IsLiveWindow(w) || !w->sdl) return false;
  if (SDL_GetWindowFlags(w->sdl) & SDL_WINDOW_OPENGL) return true;
  // X11 fixes a window's visual when it is made, so the GL window replaces the plain one.
  SDL_Window* gl = NewSdlWindow(w, SDL_WINDOW_OPENGL);
  if (!gl) return false;
  GiveBackHeldPicture(w);
  ForgetSdlWindow(w->sdl);
  SDL_DestroyWindow(w->sdl);
  w->sdl = gl;
  ApplyGeometry(w);
  if (w->visible) {
    MapSdlWindow(gl);
    if (w->minimized)
      SDL_MinimizeWindow(gl);
    else
      SDL_RaiseWindow(gl);
    w->needsPaint = true;
  }
  return true;
}

void GiveBackHeldPicture(HWND window) {
  // The pointer is cleared before GiveBack runs, so anything GiveBack does to this window finds no
  // held picture.
  WindowHeldPicture* held = window->heldPicture;
  window->heldPicture = nullptr;
  if (held) held->GiveBack();
}

void SetForeground(HWND window) {
  if (window == foregroundWindow) return;
  HWND previous = foregroundWindow;
  foregroundWindow = window;
  // The program as a whole is activated or deactivated; one window per program in practice.
  if (previous && !window && IsLiveWindow(previous)) QueueSentMessage(previous, WM_ACTIVATEAPP, FALSE, 0);
  if (window && !previous) QueueSentMessage(window, WM_ACTIVATEAPP, TRUE, 0);
  // A window coming to the front is repainted, which also wakes a GetMessageA waiting for it.
  if (window) window->needsPaint = true;
}

HWND NextWindowNeedingPaint(HWND only) {
  for (HWND w : Windows()) {
    // The result follows the set's pointer order.
    if ((!only || w == only) && w->needsPaint && w->visible && !w->minimized) return w;
  }
  return nullptr;
}

// DestroyWindow removes each window from the set, so the loop ends. Every window gets WM_DESTROY
// and WM_NCDESTROY before the classes are dropped.
void DestroyAllWindows() {
  while (!Windows().empty()) DestroyWindow(*Windows().begin());
  Classes().clear();
  foregroundWindow = nullptr;
}

}  // namespace platform

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string key = Lower(wc->lpszClassName);
  if (Classes().count(key)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  WindowClass& c = Classes()[key];
  c.wc = *wc;
  c.name = wc->lpszClassName;
  // An integer menu resource is stored as an empty name.
  c.menuName = wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName) ? wc->lpszMenuName : "";
  c.wc.lpszClassName = c.name.c_str();
  c.wc.lpszMenuName = c.menuName.c_str();
  // Atoms start at 0xC000 and grow by one per successful registration. Unregistering frees none.
  static ATOM nextAtom = 0xC000;
  return nextAtom++;
}

// Live windows keep their own copies of the class fields, so unregistering does not affect them.
BOOL UnregisterClassA(LPCSTR className, HINSTANCE) { return Classes().erase(Lower(className)) ? TRUE : FALSE; }

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU, HINSTANCE instance, LPVOID) {
  auto found = Classes().find(Lower(className));
  if (found == Classes().end()) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  if (!platform::EnsureSdl()) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // CW_USEDEFAULT in x also zeroes y, and in width also zeroes height. Non-positive sizes then
  // default to 640 and 480: width CW_USEDEFAULT with height 300 gives 640x480.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = height = 0;
  if (width <= 0) width = 640;
  if (height <= 0) height = 480;

  auto w = std::make_unique<HWND__>();
  w->className = found->second.name;
  w->title = title ? title : "";
  w->proc = found->second.wc.lpfnWndProc;
  w->classStyle = found->second.wc.style;
  w->background = found->second.wc.hbrBackground;
  w->style = style;
  w->exStyle = exStyle;
  w->parent = parent;
  w->instance = instance;
  w->rect = RECT{x, y, x + width, y + height};
  static unsigned long windowsMade = 0;
  w->madeAs = ++windowsMade;
  w->sdl = NewSdlWindow(w.get(), 0);
  if (!w->sdl) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // The window joins the set before any message, so IsLiveWindow holds inside the WM_NCCREATE and
  // WM_CREATE handlers.
  HWND hwnd = w.release();
  hwnd->dc.window = hwnd;
  Windows().insert(hwnd);
  ApplyGeometry(hwnd);

  // WM_NCCREATE returning 0 or WM_CREATE returning -1 destroys the window, which still receives
  // WM_DESTROY and WM_NCDESTROY. WS_VISIBLE shows it only after creation succeeds.
  if (!SendMessageA(hwnd, WM_NCCREATE, 0, 0) || SendMessageA(hwnd, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (style & WS_VISIBLE) MarkShown(hwnd);
  return hwnd;
}

BOOL DestroyWindow(HWND window) {
  if (!platform::IsLiveWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // The foreground is cleared without WM_ACTIVATEAPP. The window stays in the set while its
  // destroy messages run, and it leaves the set before its SDL window and memory go.
  if (GetForegroundWindow() == window) foregroundWindow = nullptr;
  SendMessageA(window, WM_DESTROY, 0, 0);
  SendMessageA(window, WM_NCDESTROY, 0, 0);
  Windows().erase(window);
  platform::GiveBackHeldPicture(window);
  if (window->sdl) {
    platform::ForgetSdlWindow(window->sdl);
    SDL_DestroyWindow(window->sdl);
  }
  delete window;
  return TRUE;
}

BOOL IsWindow(HWND window) { return platform::IsLiveWindow(window) ? TRUE : FALSE; }

BOOL ShowWindow(HWND window, int command) {
  if (!platform::IsLiveWindow(window)) return FALSE;
  // The return value is the visibility before the call. A minimized window counts as visible.
  // Every other command shows and restores through MarkShown.
  BOOL wasVisible = window->visible ? TRUE : FALSE;
  switch (command) {
    case SW_HIDE:
      window->visible = false;
      platform::WithdrawSdlWindow(window->sdl);
      if (foregroundWindow == window) platform::SetForeground(nullptr);
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      window->visible = true;
      window->minimized = true;
      SDL_MinimizeWindow(window->sdl);
      if (foregroundWindow == window) platform::SetForeground(nullptr);
      break;
    default:
      MarkShown(window);
      break;
  }
  window->style = window->visible ? (window->style | WS_VISIBLE) : (window->style & ~DWORD(WS_VISIBLE));
  return wasVisible;
}

BOOL UpdateWindow(HWND window) {
  if (!platform::IsLiveWindow(window)) return FALSE;
  // WM_PAINT is sent directly and only when a paint is pending. needsPaint is cleared by
  // BeginPaint, not here.
  if (window->needsPaint && window->visible) SendMessageA(window, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  if (!platform::IsLiveWindow(window)) return FALSE;
  // The sizes are taken as client size, since rect is the client area. ApplyGeometry keeps the SDL
  // window at 1x1 or larger.
  window->rect = RECT{x, y, x + width, y + height};
  ApplyGeometry(window);
  if (repaint) window->needsPaint = true;
  return TRUE;
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
  if (!platform::IsLiveWindow(window) || !rect) return FALSE;
  *rect = window->rect;
  return TRUE;
}

// No frame is counted, so the client rect is the window rect moved to the origin.
BOOL GetClientRect(HWND window, LPRECT rect) {
  if (!platform::IsLiveWindow(window) || !rect) return FALSE;
  *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
  return TRUE;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
  if (!platform::IsLiveWindow(window)) return FALSE;
  window->title = text ? text : "";
  SDL_SetWindowTitle(window->sdl, window->title.c_str());
  return TRUE;
}

int GetWindowTextA(HWND window, LPSTR text, int size) {
  if (!platform::IsLiveWindow(window) || !text || size <= 0) return 0;
  // The title is truncated to fit: size 5 with "Hello world" copies "Hell" and returns 4.
  int n = std::min(int(window->title.size()), size - 1);
  window->title.copy(text, size_t(n));
  text[n] = '\0';
  return n;
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  if (!platform::IsLiveWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // The old value is read first. An index this cannot set, such as GWLP_HINSTANCE, returns 0 and
  // sets ERROR_INVALID_PARAMETER.
  LONG_PTR previous = GetWindowLongPtrA(window, index);
  switch (index) {
    case GWLP_USERDATA:
      window->userData = value;
      break;
    case GWL_STYLE:
      window->style = DWORD(value);
      // Visibility follows the WS_VISIBLE bit without showing or withdrawing the SDL window.
      // Geometry and frame are re-applied so full screen follows the new style.
      window->visible = (window->style & WS_VISIBLE) != 0;
      ApplyGeometry(window);
      break;
    case GWL_EXSTYLE:
      window->exStyle = DWORD(value);
      break;
    case GWLP_WNDPROC:
      window->proc = reinterpret_cast<WNDPROC>(value);
      break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
  }
  return previous;
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
  if (!platform::IsLiveWindow(window)) return 0;
  switch (index) {
    case GWLP_USERDATA:
      return window->userData;
    case GWL_STYLE:
      return LONG_PTR(window->style);
    case GWL_EXSTYLE:
      return LONG_PTR(window->exStyle);
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(window->proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(window->instance);
    default:
      return 0;
  }
}

// The 32-bit forms keep only the low 32 bits, as they do on 64-bit Windows.
LONG SetWindowLongA(HWND window, int index, LONG value) { return LONG(SetWindowLongPtrA(window, index, value)); }

LONG GetWindowLongA(HWND window, int index) { return LONG(GetWindowLongPtrA(window, index)); }

BOOL IsIconic(HWND window) { return platform::IsLiveWindow(window) && window->minimized ? TRUE : FALSE; }

HWND GetForegroundWindow(void) { return foregroundWindow; }

BOOL SetForegroundWindow(HWND window) {
  if (!platform::IsLiveWindow(window)) return FALSE;
  SDL_RaiseWindow(window->sdl);
  // Only the raise happens here when a window manager runs; its focus events then move the
  // foreground. Headless, the foreground is set at once.
  if (platform::IsHeadless()) platform::SetForeground(window);
  return TRUE;
}

HWND GetDesktopWindow(void) {
  // This is one static window kept outside the set, so IsLiveWindow is false for it.
  static HWND__ desktop;
  return &desktop;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD, BOOL) {
  // The window manager draws frames outside the client area, so the client keeps the size asked for.
  return rect ? TRUE : FALSE;
}

// Screen metrics follow the emulated mode, and every other index answers 0.
int GetSystemMetrics(int index) {
  DEVMODEA mode = platform::CurrentDisplayMode();
  if (index == SM_CXSCREEN) return int(mode.dmPelsWidth);
  if (index == SM_CYSCREEN) return int(mode.dmPelsHeight);
  return 0;
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
  if (!platform::IsLiveWindow(window)) return FALSE;
  // The whole client area becomes due for painting, whatever rectangle is given.
  window->needsPaint = true;
  return TRUE;
}

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
  if (!platform::IsLiveWindow(window)) return nullptr;
  // The pending paint is cleared, and rcPaint is always the whole client area. The DC handed out
  // is the one embedded in the window.
  window->needsPaint = false;
  if (paint) {
    *paint = PAINTSTRUCT();
    paint->hdc = &window->dc;
    GetClientRect(window, &paint->rcPaint);
  }
  return &window->dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT*) { return platform::IsLiveWindow(window) ? TRUE : FALSE; }
