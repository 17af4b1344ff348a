// The screen samples through Xlib's XGetImage of the root window.
#include "tests/bench/startup_bench/screen_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace {

// Every Step pixels both ways gives 320/8 × 240/8 = 40 × 30 = 1200 samples per look.
constexpr int AreaWidth = 320, AreaHeight = 240, Step = 8;

bool IsBlack(uint32_t pixel) {
  // Bits 16–23, 8–15 and 0–7 of the pixel value are each compared with 16; all three must be below
  // it.
  return ((pixel >> 16) & 0xFF) < 16 && ((pixel >> 8) & 0xFF) < 16 && (pixel & 0xFF) < 16;
}

}  // namespace

double NowMs() {
  // steady_clock has an unspecified epoch, so only differences and deadlines built from NowMs mean
  // anything.
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ScreenWatch::ScreenWatch() : display(XOpenDisplay(nullptr)) {}

ScreenWatch::~ScreenWatch() {
  if (display) XCloseDisplay(display);
}

ScreenWatch::Look ScreenWatch::Take() {
  Look look;
  const int screen = DefaultScreen(display);
  // On a 1024 × 768 screen: left = (1024 − 320) / 2 = 352, top = (768 − 240) / 2 = 264.
  const int left = (DisplayWidth(display, screen) - AreaWidth) / 2;
  const int top = (DisplayHeight(display, screen) - AreaHeight) / 2;
  XImage* image = XGetImage(display, RootWindow(display, screen), left, top, AreaWidth, AreaHeight, AllPlanes, ZPixmap);
  // A failed grab gives an empty look, which WaitForPicture skips.
  if (!image) return look;
  for (int y = 0; y < AreaHeight; y += Step)
    for (int x = 0; x < AreaWidth; x += Step) look.push_back(uint32_t(XGetPixel(image, x, y)));
  XDestroyImage(image);
  return look;
}

bool ScreenWatch::WaitForPicture(const Look& before, double share, double deadlineMs) {
  while (NowMs() < deadlineMs) {
    const Look now = Take();
    if (!now.empty() && now.size() == before.size()) {
      size_t changed = 0, black = 0;
      for (size_t i = 0; i < now.size(); ++i) {
        changed += now[i] != before[i];
        black += IsBlack(now[i]);
      }
      // With share 0.5 and 1200 samples, at least 600 must differ from before and at most 599 may
      // be black.
      if (changed >= share * double(now.size()) && black * 2 < now.size()) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}
