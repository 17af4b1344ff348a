// KDisplayD3D: the DirectDraw 7 and Direct3D 7 back end of KDisplay, a window with a flip chain (full screen)
// or an off-screen back buffer blitted to the window, an optional z-buffer and a software device that the
// Direct3D pictures draw with.
#pragma once
#include <d3d.h>
#include <windows.h>

#include "engine/display/display.h"
#include "engine/display/display_modes.h"

class KDisplayD3D : public KDisplay {
 public:
  // The constructor only records whether a z-buffer is wanted and starts the clock; nothing is
  // drawn until OpenDisplay.
  explicit KDisplayD3D(bool depthBuffer);
  ~KDisplayD3D() override;

  void SetView(float originX, float originY, float angleDegrees, float zoom, bool clear) override;
  void SetBackgroundColor(float r, float g, float b, float a) override;
  bool OpenDisplay(int16_t width, int16_t height, int16_t depth, bool windowed, const char* title) override;
  void SetParentHandle(HWND parent) override { parentWindow = parent; }
  // This only sets the flag; PumpMessages then skips the rebuild after a lost surface.
  void RequestClose() override { closeRequested = true; }
  bool SetFullScreen(bool on) override;
  bool IsForeground() override { return GetForegroundWindow() == window; }
  void SetCaption(const char* text) override;
  void PresentFrame(bool waitWhileInactive, bool resetView) override;
  void PumpMessages() override;
  bool IsCloseRequested() override { return closeRequested; }
  HWND GetHandle() override { return window; }
  void SetFrameRateCap(int framesPerSecond) override;
  // These three answers are fixed for this back end, and SetRectTextures ignores its argument.
  bool QueryRectTextures() override { return true; }
  bool IsAccelerated() override { return true; }
  void SetRectTextures(bool) override {}
  // Negative levels are held at 0; 1 or above draws no fade overlay.
  void SetFadeLevel(float level) override { fadeLevel = level < 0 ? 0 : level; }
  int16_t GetWidth() override { return width; }
  int16_t GetHeight() override { return height; }
  void RestoreWindow() override { ShowWindow(window, SW_SHOWNORMAL); }
  void MinimizeWindow() override { ShowWindow(window, SW_MINIMIZE); }
  void SetSoftwarePointer(bool on) override { softwarePointer = on; }
  bool SaveScreenImage(const char* path, int format, int width, int height) override;
  void SetScissor(int x1, int y1, int x2, int y2) override;
  void SetMessageFilter(MessageFilter filter) override { messageFilter = filter; }
  void SetEventHandler(EventHandler handler) override { eventHandler = handler; }
  void ListDisplayModes(DisplayModeCallback callback) override;

  // The procedure is static and finds its display through the window's user data.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  bool CreateDisplayWindow(int16_t width, int16_t height, int16_t depth, const char* title);
  bool InitDirect3D();
  bool CreateWindowedSurfaces();
  bool CreateFullScreenSurfaces();
  bool CreateDepthBuffer();
  bool CreateDevice();
  void ClearSurface(IDirectDrawSurface7* surface);
  void ReleaseAll();
  bool ChangeDisplayMode(int16_t modeWidth, int16_t modeHeight, int16_t modeDepth);
  // Draws the black fade quad over the frame, with alpha 1 - fadeLevel held inside 0..1.
  void DrawFadeOverlay();

  // What tests look at.
  IDirectDrawSurface7* PrimarySurface() const { return primarySurface; }
  IDirect3DDevice7* Device() const { return device; }
  int16_t Depth() const { return depth; }

 private:
  bool MakeDirectDraw();
  void ReleaseDevice();
  // Depth buffer, back buffer (only when it is the display's own) and primary.
  void ReleaseSurfaces();

  // This is used only to change the depth before the window is made.
  DisplayModeSwitch modeSwitch;
  bool softwarePointer = false;
  HWND parentWindow = nullptr;
  HWND window = nullptr;
  // DirectDraw and direct3D outlive surface rebuilds and are released only by ReleaseAll.
  IDirectDraw7* directDraw = nullptr;
  IDirectDrawSurface7* primarySurface = nullptr;
  // This surface is the device's render target and the source of the windowed blit.
  IDirectDrawSurface7* backBuffer = nullptr;
  IDirectDrawSurface7* depthSurface = nullptr;
  IDirect3D7* direct3D = nullptr;
  // Null before OpenDisplay and after a failed rebuild; the drawing methods return early while it
  // is null.
  IDirect3DDevice7* device = nullptr;
  // ARGB clear colour packed by SetBackgroundColor and used by SetView when it clears.
  uint32_t backgroundColour = 0;
  MessageFilter messageFilter = nullptr;
  EventHandler eventHandler = nullptr;
  // A negative value turns off waiting for the vertical blank when presenting.
  int32_t frameCapMs = 0;
  bool depthBuffer = false;
  float fadeLevel = 1.0f;
  bool fullScreen = false;
  // These sizes define the back buffer, z-buffer, viewport and blit rectangle; depth is changed to
  // 16 when full screen starts with 0 or less.
  int16_t width = 0, height = 0, depth = 0;
  bool closeRequested = false;
  bool backBufferOwned = false;  // windowed: made by the display; full screen: part of the flip chain
};
