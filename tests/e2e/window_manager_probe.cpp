// Maps a small window of its own on $DISPLAY and ends with 0 once a window manager has taken it in
// (reparented it into a frame and mapped it), or with 1 when none has within the given milliseconds.
// A manager that has named itself on the root window may still miss a window mapped just then, so the
// map is asked for again while the window stays unmapped.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int PollMs = 20;
constexpr int RemapMs = 2000;

long NowMs() {
  using namespace std::chrono;
  return long(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Mapped by the window manager: viewable, inside a frame of its own rather than straight on the root.
bool Managed(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  if (children) XFree(children);
  return parent != root;
}

bool Unmapped(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsUnmapped;
}

}  // namespace

int main(int argc, char** argv) {
  const long deadlineMs = argc == 2 ? std::atol(argv[1]) : 0;
  if (deadlineMs <= 0) {
    std::fprintf(stderr, "usage: window_manager_probe DEADLINE_MS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
  XStoreName(display, window, "window manager probe");
  bool managed = false;
  for (long now = NowMs(), deadline = now + deadlineMs, remap = now; now < deadline; now = NowMs()) {
    if (now >= remap) {
      if (Unmapped(display, window)) XMapWindow(display, window);
      remap = now + RemapMs;
    }
    XSync(display, False);
    if ((managed = Managed(display, window))) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
  }
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return managed ? 0 : 1;
}
