// KDisplay: the engine's window with its rendering context, an interface of 29 operations with an OpenGL and
// a Direct3D back end; the records it hands to a program's callbacks; and the factories.
#pragma once
#include <stdint.h>

#include <windows.h>

#include "engine/core/k_object.h"

class KGraphic;

// What ListDisplayModes hands to its callback.
struct DisplayModeInfo {
  int32_t width;
  int32_t height;
  int32_t bitsPerPixel;
  int32_t frequency;
};

// EngineEventRecord::type, by the message the record was made from; 0 for any other message.
enum EngineEventType : int32_t {
  EventMouseMove = 1,
  EventButtonUp = 2,
  EventButtonDown = 3,
  EventChar = 5,
  EventKeyDown = 6,
  EventKeyUp = 7,
  EventDoubleClick = 8,
  EventWheel = 11,
  EventContextMenu = 12,
};

// EngineEventRecord::button of the button events.
enum EngineMouseButton : int32_t { MouseButtonLeft = 1, MouseButtonRight = 2, MouseButtonMiddle = 3 };

// What both window procedures hand to the program's event handler; fields an event does not fill are zero.
struct EngineEventRecord {
  int32_t type;
  int32_t mouseX;
  int32_t mouseY;
  int32_t button;
  int16_t wheelDelta;
  uint8_t keyByte;
  int32_t virtualKey;
  uint32_t message;
  int32_t keyCode;
  int32_t lParam;
};

typedef bool (*MessageFilter)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
typedef bool (*EventHandler)(EngineEventRecord* record);
typedef bool (*DisplayModeCallback)(DisplayModeInfo* mode);

// The integer that chooses CreateDisplay's back end: 0 is Direct3D, any other value OpenGL.
typedef int32_t DisplayBackEnd;
inline constexpr DisplayBackEnd Direct3DBackEnd = 0;
inline constexpr DisplayBackEnd OpenGLBackEnd = 1;

// The file formats of SaveScreenImage; any other number saves nothing.
enum ScreenImageFormat : int {
  ScreenImageBmp = 0,
  ScreenImageJpeg = 1,
  ScreenImageTga = 2,
  ScreenImagePng = 3,
  ScreenImageFormatCount
};

class KDisplay : public KObject {
 public:
  virtual void ResetView();
  virtual void SetView(float originX, float originY, float angleDegrees, float zoom, bool clear) = 0;
  virtual void SetBackgroundColor(float r, float g, float b, float a) = 0;
  ~KDisplay() override = default;
  virtual bool OpenDisplay(int16_t width, int16_t height, int16_t depth, bool windowed, const char* title) = 0;
  virtual void SetParentHandle(HWND window) = 0;
  virtual void RequestClose() = 0;
  virtual bool SetFullScreen(bool on) = 0;
  virtual bool IsForeground() = 0;
  virtual void SetCaption(const char* text) = 0;
  virtual void PresentFrame(bool waitWhileInactive, bool resetView) = 0;
  virtual void PumpMessages() = 0;
  virtual bool IsCloseRequested() = 0;
  virtual HWND GetHandle() = 0;
  virtual void SetFrameRateCap(int framesPerSecond) = 0;
  virtual bool QueryRectTextures() = 0;
  virtual bool IsAccelerated() = 0;
  virtual void SetRectTextures(bool on) = 0;
  virtual void SetFadeLevel(float level) = 0;
  virtual int16_t GetWidth() = 0;
  virtual int16_t GetHeight() = 0;
  virtual void RestoreWindow() = 0;
  virtual void MinimizeWindow() = 0;
  virtual void SetSoftwarePointer(bool on) = 0;
  virtual bool SaveScreenImage(const char* path, int format, int width, int height) = 0;
  virtual void SetScissor(int x1, int y1, int x2, int y2) = 0;
  virtual void SetMessageFilter(MessageFilter filter) = 0;
  virtual void SetEventHandler(EventHandler handler) = 0;
  virtual void ListDisplayModes(DisplayModeCallback callback) = 0;
};

// Remembers backEnd for CreateGraphic, sets up the application folder and makes a closed display of that back
// end; null when memory runs out or the back end is not built in.
KDisplay* CreateDisplay(DisplayBackEnd backEnd, bool depthBuffer);
// A picture for the back end of the last CreateDisplay (Direct3D before any).
KGraphic* CreateGraphic();
// The back end the last CreateDisplay was given.
DisplayBackEnd LastDisplayBackEnd();
