// A stand-in window manager for end-to-end runs: it takes the desktop (SubstructureRedirect on the root,
// an EWMH check window, so programs see a manager) and then maps the windows it is asked to map either
// never or only a given time after the request. Alt+F4 asks every window it was asked to map to close.
//
//   stand_in_window_manager READY_FILE never
//   stand_in_window_manager READY_FILE late MILLISECONDS
//
// READY_FILE is created once the desktop is taken.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

long NowMs() {
  using namespace std::chrono;
  return long(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Announce(Display* display, Window root) {
  Window check = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  Atom supporting = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  XChangeProperty(display, root, supporting, XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&check), 1);
  XChangeProperty(display, check, supporting, XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&check), 1);
}

void AskToClose(Display* display, Window window) {
  XEvent e = XEvent();
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &e);
}

}  // namespace

int main(int argc, char** argv) {
  const bool late = argc == 4 && std::strcmp(argv[2], "late") == 0;
  if (!late && !(argc == 3 && std::strcmp(argv[2], "never") == 0)) {
    std::fprintf(stderr, "usage: %s READY_FILE never | READY_FILE late MILLISECONDS\n", argv[0]);
    return 2;
  }
  const long delayMs = late ? std::stol(argv[3]) : 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
  XGrabKey(display, XKeysymToKeycode(display, XK_F4), Mod1Mask, root, True, GrabModeAsync, GrabModeAsync);
  Announce(display, root);
  XSync(display, False);
  if (FILE* ready = std::fopen(argv[1], "w")) std::fclose(ready);

  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window may go at any time
  std::set<Window> asked;         // windows asked to be mapped
  std::map<Window, long> mapAt;  // those still to map (late only), with the time to map them
  for (;;) {
    const long now = NowMs();
    int waitMs = -1;
    for (const auto& entry : mapAt) {
      const int left = int(std::max(0L, entry.second - now));
      waitMs = waitMs < 0 ? left : std::min(waitMs, left);
    }
    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    if (!XPending(display)) poll(&connection, 1, waitMs);
    for (auto it = mapAt.begin(); it != mapAt.end();) {
      if (NowMs() < it->second) {
        ++it;
        continue;
      }
      XMapWindow(display, it->first);
      XSetInputFocus(display, it->first, RevertToPointerRoot, CurrentTime);
      it = mapAt.erase(it);
    }
    XFlush(display);
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == MapRequest) {
        asked.insert(e.xmaprequest.window);
        // A repeated request keeps the time of the first.
        if (late && !mapAt.count(e.xmaprequest.window)) mapAt[e.xmaprequest.window] = NowMs() + delayMs;
      } else if (e.type == ConfigureRequest) {
        XWindowChanges changes = XWindowChanges();
        changes.x = e.xconfigurerequest.x;
        changes.y = e.xconfigurerequest.y;
        changes.width = e.xconfigurerequest.width;
        changes.height = e.xconfigurerequest.height;
        XConfigureWindow(display, e.xconfigurerequest.window,
                         unsigned(e.xconfigurerequest.value_mask & (CWX | CWY | CWWidth | CWHeight)), &changes);
      } else if (e.type == DestroyNotify) {
        asked.erase(e.xdestroywindow.window);
        mapAt.erase(e.xdestroywindow.window);
      } else if (e.type == KeyPress) {
        for (Window window : asked) AskToClose(display, window);
      }
    }
  }
}
