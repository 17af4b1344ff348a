// Maps SDL's X11 windows with Xlib. SDL's own bookkeeping follows through its event pump: the MapNotify
// and UnmapNotify it reads there mark the window shown or hidden and send the window events.
#include "platform/win32/windows/x11_window_mapping.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <map>

#include "platform/win32/windows/sdl_session.h"

namespace platform {
namespace {

constexpr Uint64 ShowWaitMs = 100;
constexpr Uint64 RemindEveryMs = 1000;

struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

bool X11Of(SDL_Window* sdl, X11Window* out) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  out->display = info.info.x11.display;
  out->window = info.info.x11.window;
  return true;
}

bool Viewable(const X11Window& x) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(x.display, x.window, &attributes) && attributes.map_state == IsViewable;
}

// Looks through the events Xlib has read for the window's MapNotify, leaving them all to SDL.
bool MapNotifyQueued(const X11Window& x) {
  struct Search {
    Window window;
    bool found;
  } search = {x.window, false};
  XEvent ignored;
  XCheckIfEvent(
      x.display, &ignored,
      [](Display*, XEvent* e, XPointer arg) -> Bool {
        auto* s = reinterpret_cast<Search*>(arg);
        if (e->type == MapNotify && e->xmap.window == s->window) s->found = true;
        return False;
      },
      reinterpret_cast<XPointer>(&search));
  return search.found;
}

// Shown windows not yet mapped, with the time to ask the manager again.
std::map<SDL_Window*, Uint64>& Unmapped() {
  static std::map<SDL_Window*, Uint64> windows;
  return windows;
}

}  // namespace

void MapSdlWindow(SDL_Window* window) {
  X11Window x;
  if (!X11Of(window, &x)) {
    SDL_ShowWindow(window);  // other drivers show at once
    return;
  }
  XMapRaised(x.display, x.window);
  XFlush(x.display);
  const Uint64 deadline = SDL_GetTicks64() + ShowWaitMs;
  bool viewable = Viewable(x);
  for (; !viewable && SDL_GetTicks64() < deadline; viewable = Viewable(x)) SDL_Delay(5);
  if (viewable) {
    Unmapped().erase(window);
    // Mapped, and its MapNotify not yet taken from the queue: SDL's show finds it at once, and does what
    // else it does on a show (the focus without a window manager, the frame's size).
    SDL_ShowWindow(window);
  } else {
    Unmapped()[window] = SDL_GetTicks64() + RemindEveryMs;
  }
}

void WithdrawSdlWindow(SDL_Window* window) {
  Unmapped().erase(window);
  X11Window x;
  if (!X11Of(window, &x)) {
    SDL_HideWindow(window);
    return;
  }
  XWithdrawWindow(x.display, x.window, DefaultScreen(x.display));
  XFlush(x.display);
}

void RemindWindowManager() {
  const Uint64 now = SDL_GetTicks64();
  for (auto it = Unmapped().begin(); it != Unmapped().end();) {
    X11Window x;
    if (!X11Of(it->first, &x) || (SDL_GetWindowFlags(it->first) & SDL_WINDOW_SHOWN)) {
      it = Unmapped().erase(it);  // SDL took the MapNotify itself
    } else if (MapNotifyQueued(x)) {
      SDL_ShowWindow(it->first);  // as after a map within the wait
      it = Unmapped().erase(it);
    } else {
      if (now >= it->second) {
        XMapRaised(x.display, x.window);
        XFlush(x.display);
        it->second = now + RemindEveryMs;
      }
      ++it;
    }
  }
}

bool AwaitingWindowManager() { return !Unmapped().empty(); }

bool BorderChangeIsSafe(SDL_Window* window) {
  X11Window x;
  if (!X11Of(window, &x) || !(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) return true;
  return Viewable(x);
}

void ForgetSdlWindow(SDL_Window* window) { Unmapped().erase(window); }

}  // namespace platform
