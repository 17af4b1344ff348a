// KDisplayGL: the OpenGL back end of KDisplay, a Win32 window with a WGL context, full screen through a
// display-mode change or in a normal window.
#pragma once
#include <windows.h>

#include <GL/gl.h>
#include <GL/wglext.h>

#include "engine/display/display.h"
#include "engine/display/display_modes.h"

// OpenDisplay makes the window and the context, and the destructor takes both down and restores
// the display mode.
class KDisplayGL : public KDisplay {
 public:
  explicit KDisplayGL(bool depthBuffer);
  KDisplayGL();
  ~KDisplayGL() override;

  void SetView(float originX, float originY, float angleDegrees, float zoom, bool clear) override;
  void SetBackgroundColor(float r, float g, float b, float a) override;
  bool OpenDisplay(int16_t width, int16_t height, int16_t depth, bool windowed, const char* title) override;
  // Only OpenDisplay reads this, so it must be set before OpenDisplay to get a child window.
  void SetParentHandle(HWND parent) override { parentWindow = parent; }
  void RequestClose() override;
  bool SetFullScreen(bool on) override;
  bool IsForeground() override;
  void SetCaption(const char* text) override;
  void PresentFrame(bool waitWhileInactive, bool resetView) override;
  void PumpMessages() override;
  bool IsCloseRequested() override { return closeRequested; }
  HWND GetHandle() override { return window; }
  void SetFrameRateCap(int framesPerSecond) override;
  bool QueryRectTextures() override { return hasRectTextures; }
  bool IsAccelerated() override;
  void SetRectTextures(bool on) override { hasRectTextures = on; }
  void SetFadeLevel(float level) override { fadeLevel = level; }
  int16_t GetWidth() override { return width; }
  int16_t GetHeight() override { return height; }
  void RestoreWindow() override;
  void MinimizeWindow() override;
  void SetSoftwarePointer(bool on) override { softwarePointer = on; }
  bool SaveScreenImage(const char* path, int format, int width, int height) override;
  void SetScissor(int x1, int y1, int x2, int y2) override;
  void SetMessageFilter(MessageFilter filter) override { messageFilter = filter; }
  void SetEventHandler(EventHandler handler) override { eventHandler = handler; }
  void ListDisplayModes(DisplayModeCallback callback) override;

  // The engine-wide wglSwapIntervalEXT entry point; null until an OpenDisplay finds the extension.
  static PFNWGLSWAPINTERVALEXTPROC SwapIntervalEXT;

  // The procedure of the window class "VXE windowTitle".
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  bool ChangeDisplayMode(int16_t modeWidth, int16_t modeHeight, int16_t modeDepth);
  void RestoreDisplayMode();
  bool CreateRenderContext(int colourBits);
  int SetupPixelFormat(HDC dc, int colourBits);
  void DrawFadeOverlay();

  // Minimum milliseconds between presents: 0 none, -1 none and no wait for the vertical retrace.
  int32_t FrameCapMs() const { return frameCapMs; }
  bool IsFullScreen() const { return fullScreen; }

 private:
  HWND parentWindow = nullptr;
  // Set only by SetBackgroundColor; OpenDisplay clears to black whatever it holds.
  float backgroundColour[4] = {0, 0, 0, 0};
  // Every display-mode change and restore of this object goes through this one switch.
  DisplayModeSwitch modeSwitch;
  HGLRC renderContext = nullptr;
  HDC deviceContext = nullptr;
  // Null until OpenDisplay creates the window; SetFullScreen does nothing without it.
  HWND window = nullptr;
  MessageFilter messageFilter = nullptr;
  EventHandler eventHandler = nullptr;
  // Set once OpenDisplay has read the vendor and renderer strings.
  bool rendererTested = false;
  bool hasSwapControl = false;
  bool fullScreen = false;
  // The requested size and depth, kept for SetFullScreen's mode switch and for the vertical flip
  // in SetScissor.
  int16_t width = 0, height = 0, depth = 0;
  int32_t frameCapMs = 0;
  // Taken from the extension string in OpenDisplay; SetRectTextures can override it.
  bool hasRectTextures = false;
  // True once a pixel format is set up, and false again when the renderer is the software one.
  bool accelerated = false;
  bool depthBuffer = false;
  // Defaults to 1.0; SetFadeLevel stores any value it is given, without checks.
  float fadeLevel = 1.0f;
  // Cleared by OpenDisplay and IsAccelerated, and set by RequestClose and the destructor.
  bool closeRequested = false;
  bool softwarePointer = false;
};
