// The layer's windows and classes: what an HWND is, and the calls the queue and GL need to reach them.
#pragma once
#include <SDL.h>

#include <string>

#include <windows.h>

#include "platform/win32/gdi/device_context.h"

namespace platform {

// A picture whose only copy sits in a window's surface: a primary surface shows what it was given straight
// from the source instead of copying it twice. Given back before anything else writes or drops that surface.
class WindowHeldPicture {
 public:
  virtual void GiveBack() = 0;

 protected:
  ~WindowHeldPicture() = default;
};

}  // namespace platform

struct HWND__ {
  std::string className;
  std::string title;
  WNDPROC proc = nullptr;
  UINT classStyle = 0;
  HBRUSH background = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  LONG_PTR userData = 0;
  RECT rect = {0, 0, 0, 0};  // client area in virtual-screen coordinates
  SDL_Window* sdl = nullptr;
  HDC__ dc;
  bool visible = false;
  bool minimized = false;
  bool fullScreen = false;  // shown full screen on the desktop, its client picture scaled to fit
  bool needsPaint = false;
  unsigned long madeAs = 0;  // creation order
  platform::WindowHeldPicture* heldPicture = nullptr;
};

namespace platform {

// The live window with this SDL window id, or null.
HWND WindowFromSdlId(Uint32 id);
// Any live window, for events that name none.
HWND FirstWindow();
// The live window made last among the visible ones (a dialog or box over its owner), else the last made.
HWND NewestWindow();
bool IsLiveWindow(HWND window);
// Gives the SDL window the border and resizing of the window's style.
void ApplyFrame(HWND window);
// Re-decides full screen for every window after a display-mode or style change.
void UpdateFullScreenWindows();
// Where the client picture lands inside the SDL window's drawable, aspect kept.
SDL_Rect PresentationRect(HWND window);
// Maps SDL window pixels to client coordinates through the presentation rectangle.
POINT WindowPixelToClient(HWND window, int x, int y);
// Makes the window's SDL window one that can hold a GL context (the HWND stays); false if it cannot be made.
bool EnsureGlWindow(HWND window);
// Hands a held picture back to its owner; the window's surface is then free to change.
void GiveBackHeldPicture(HWND window);
// Focus bookkeeping: the foreground window and the activation messages that follow it.
void SetForeground(HWND window);
void DestroyAllWindows();

}  // namespace platform

namespace platform {
// The first visible window (or the given one) whose client area waits for WM_PAINT, or null.
HWND NextWindowNeedingPaint(HWND only);
}  // namespace platform
