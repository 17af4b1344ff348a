// SDL start-up for the layer and the window-manager probe behind headless runs.
#include "platform/win32/windows/sdl_session.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

#include "platform/win32/layer_hooks.h"

namespace platform {
namespace {

// An EWMH window manager announces itself on the root window.
bool WindowManagerRunning() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  bool running = false;
  if (check != None) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &remaining, &data) == Success) {
      running = count > 0;
      if (data) XFree(data);
    }
  }
  XCloseDisplay(display);
  return running;
}

// A request about a window that has just gone (a box destroyed while an event about it was still on its
// way) fails with BadWindow, and Xlib's default handler would end the program for it.
int (*previousErrorHandler)(Display*, XErrorEvent*) = nullptr;

int IgnoreGoneWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow) return 0;
  return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

// SDL's drivers that draw nowhere.
bool ShowsNothing() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

bool EnsureSdl() {
  static bool started = false;
  static bool ok = false;
  if (started) return ok;
  started = true;
  // The layer, not SDL, decides what a focus loss does to a full-screen window.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK) == 0;
  // Without a desktop SDL falls back to drawing nowhere; a program would then run unseen. Only a
  // driver chosen on purpose (SDL_VIDEODRIVER) may be one that shows nothing.
  const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  // A busy X server can turn a first connection away, and SDL then falls through to such a driver: with
  // a desktop named, its driver gets a few more tries.
  for (int retry = 1; ok && !chosen && ShowsNothing() && SDL_getenv("DISPLAY") && retry <= 5; ++retry) {
    SDL_VideoQuit();
    SDL_Delay(Uint32(20 * retry));
    ok = SDL_VideoInit(nullptr) == 0;
  }
  if (!ok || (!chosen && ShowsNothing())) {
    SDL_Quit();
    ok = false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (ok && driver && std::strcmp(driver, "x11") == 0) previousErrorHandler = XSetErrorHandler(IgnoreGoneWindows);
  return ok;
}

bool IsHeadless() {
  if (Hooks().forceHeadless >= 0) return Hooks().forceHeadless == 1;
  static int detected = -1;
  if (detected < 0) detected = (EnsureSdl() && WindowManagerRunning()) ? 0 : 1;
  return detected == 1;
}

}  // namespace platform
