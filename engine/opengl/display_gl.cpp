// KDisplayGL construction and destruction, opening the window and its WGL context, the display-mode
// change with its fall-back, full screen against windowed, and the small operations.
#include "engine/opengl/display_gl.h"

#include <GL/gl.h>

#include <cstring>
#include <string>

#include "engine/clock/engine_clock.h"
#include "engine/display/display_window.h"
#include "engine/files/app_folder.h"
#include "engine/input/user_input.h"
#include "engine/opengl/graphic_gl.h"

// Shared by all KDisplayGL objects; each OpenDisplay that finds GL_EXT_swap_control overwrites it.
PFNWGLSWAPINTERVALEXTPROC KDisplayGL::SwapIntervalEXT = nullptr;

namespace {

// Registered by OpenDisplay and used for both the top-level window and the child window.
const char ClassName[] = "VXE windowTitle";

// A lower-case copy of a GL string, at most 2047 characters; empty when there is none.
std::string LowerGlString(GLenum name) {
  // glGetString needs a current context; without one it returns null and the result is empty.
  const char* text = reinterpret_cast<const char*>(glGetString(name));
  std::string lowered = text ? std::string(text).substr(0, 2047) : std::string();
  // &lowered[0] is valid even for an empty string, where it points at the terminating null.
  _strlwr(&lowered[0]);
  return lowered;
}

}  // namespace

// The engine clock is started as soon as any display object is built.
KDisplayGL::KDisplayGL(bool depthBufferWanted) : depthBuffer(depthBufferWanted) { KClock::Init(); }

KDisplayGL::KDisplayGL() : KDisplayGL(false) {}

KDisplayGL::~KDisplayGL() {
  // The pointer picture is freed first, while the WGL context is still current.
  KUserInput::FreePointerSprite();
  messageFilter = nullptr;
  eventHandler = nullptr;
  KUserInput::ShowPointer();
  // The context is made not current before it is deleted, and the device context is released
  // before its window is destroyed.
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(renderContext);
  ReleaseDC(window, deviceContext);
  if (window) DestroyWindow(window);
  // The display mode is restored only after the window is gone.
  RestoreDisplayMode();
  closeRequested = true;
}

bool KDisplayGL::OpenDisplay(int16_t openWidth, int16_t openHeight, int16_t openDepth, bool windowed,
                             const char* title) {
  closeRequested = false;
  width = openWidth;
  height = openHeight;
  depth = openDepth;
  // The screen size is set before the window and context exist and set again at the end, once the
  // context is current.
  KGraphicGL::SetScreenSize(width, height, depth);
  DWORD style;
  if (windowed) {
    fullScreen = false;
    // Windowed mode changes only the colour depth, passing -1 for width and height; a depth of -1
    // leaves the mode alone.
    if (depth != -1) ChangeDisplayMode(-1, -1, depth);
    style = DisplayWindowedStyle;
  } else {
    fullScreen = true;
    ChangeDisplayMode(width, height, depth);
    style = DisplayFullScreenStyle;
  }

  RegisterDisplayClass(ClassName, WindowProc);
  // With a parent set through SetParentHandle, the display is a child window at the parent's
  // client origin and of its client size. The style chosen above is then not used.
  if (parentWindow) {
    RECT client = {};
    GetClientRect(parentWindow, &client);
    window = CreateWindowExA(0, ClassName, title, DisplayChildStyle, 0, 0, client.right, client.bottom, parentWindow,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
  } else {
    window = CreateCentredWindow(ClassName, title, style, width, height);
  }
  if (!window) return false;

  // Stores this in the window, so WindowProc can reach the object from the handle.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetCaption(title);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  KUserInput::Init(window);
  // A failed context is reported only by the return value. The steps below still run, and their GL
  // queries then have no current context.
  const bool result = CreateRenderContext(depth);

  if (const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))) {
    hasSwapControl = std::strstr(extensions, "GL_EXT_swap_control") != nullptr;
    hasRectTextures = std::strstr(extensions, "GL_EXT_texture_rectangle") != nullptr ||
                      std::strstr(extensions, "GL_NV_texture_rectangle") != nullptr;
  }
  QueryRectTextures();
  // PROC names no parameters and the extension takes one: the cast goes through the generic type.
  if (hasSwapControl)
    SwapIntervalEXT = reinterpret_cast<PFNWGLSWAPINTERVALEXTPROC>(
        reinterpret_cast<void (*)()>(wglGetProcAddress("wglSwapIntervalEXT")));
  KGraphicGL::SetScreenSize(width, height, depth);
  KUserInput::Init(window);
  InitAppFolder();

  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  // Presents the cleared frame once, so the window starts black.
  PresentFrame(true, true);

  const std::string vendor = LowerGlString(GL_VENDOR), renderer = LowerGlString(GL_RENDERER);
  rendererTested = true;
  // Only a detected software renderer clears accelerated; SetupPixelFormat set it to true before
  // this.
  if (vendor.find("microsoft corporation") != std::string::npos || renderer.find("gdi generic") != std::string::npos)
    accelerated = false;

  ResetView();
  // The viewport covers the whole requested size from the bottom-left corner.
  glViewport(0, 0, width, height);
  return result;
}

bool KDisplayGL::ChangeDisplayMode(int16_t modeWidth, int16_t modeHeight, int16_t modeDepth) {
  return modeSwitch.Change(modeWidth, modeHeight, modeDepth, true);
}

void KDisplayGL::RestoreDisplayMode() { modeSwitch.Restore(); }

int KDisplayGL::SetupPixelFormat(HDC dc, int colourBits) {
  PIXELFORMATDESCRIPTOR descriptor = {};
  static_assert(sizeof descriptor == 40, "PIXELFORMATDESCRIPTOR is 40 bytes on Windows");
  descriptor.nSize = sizeof descriptor;
  descriptor.nVersion = 1;
  descriptor.dwFlags = PFD_DOUBLEBUFFER;  // drawing to a window and OpenGL support are not asked for
  descriptor.iPixelType = PFD_TYPE_RGBA;
  descriptor.cColorBits = BYTE(colourBits);
  // 16 depth bits are asked for only when the object was built with a depth buffer. If no format
  // matches, a second try asks for none.
  descriptor.cDepthBits = depthBuffer ? 16 : 0;
  accelerated = true;
  int format = ChoosePixelFormat(dc, &descriptor);
  if (!format) {
    descriptor.cDepthBits = 0;
    format = ChoosePixelFormat(dc, &descriptor);
  }
  // Returns 0 when neither request finds a format, and CreateRenderContext then fails.
  if (format) SetPixelFormat(dc, format, &descriptor);
  return format;
}

bool KDisplayGL::CreateRenderContext(int colourBits) {
  // The device context is kept for the window's life and released in the destructor.
  deviceContext = GetDC(window);
  if (!SetupPixelFormat(deviceContext, colourBits)) return false;
  renderContext = wglCreateContext(deviceContext);
  if (!renderContext) return false;
  return wglMakeCurrent(deviceContext, renderContext) != FALSE;
}

bool KDisplayGL::SetFullScreen(bool on) {
  // An unchanged request, or no window yet, returns the current state without doing anything.
  if (on == fullScreen || !window) return fullScreen;
  // In both directions the display mode is switched before the window's style and size change.
  if (!on) {
    RestoreDisplayMode();
    MoveToWindowedStyle(window, width, height);
  } else {
    ChangeDisplayMode(width, height, depth);
    MoveToFullScreenStyle(window, width, height);
  }
  fullScreen = on;
  return fullScreen;
}

// Before any OpenDisplay no renderer was tested and the answer is false; no probe display is made.
bool KDisplayGL::IsAccelerated() {
  // Also clears any pending close request.
  closeRequested = false;
  return accelerated;
}

void KDisplayGL::SetBackgroundColor(float r, float g, float b, float a) {
  backgroundColour[0] = r;
  backgroundColour[1] = g;
  backgroundColour[2] = b;
  backgroundColour[3] = a;
}

void KDisplayGL::RequestClose() {
  closeRequested = true;
  PostQuitMessage(0);
}

bool KDisplayGL::IsForeground() { return GetForegroundWindow() == window; }
void KDisplayGL::SetCaption(const char* text) { SetWindowTextA(window, text); }
void KDisplayGL::RestoreWindow() { ShowWindow(window, SW_SHOWNORMAL); }
void KDisplayGL::MinimizeWindow() { ShowWindow(window, SW_MINIMIZE); }

void KDisplayGL::SetScissor(int x1, int y1, int x2, int y2) {
  // GL counts scissor y from the bottom: with height 600, y1 100 and y2 200 give y 400 and height
  // 100. The test stays enabled after this call.
  glScissor(x1, height - y2, x2 - x1, y2 - y1);
  glEnable(GL_SCISSOR_TEST);
}

void KDisplayGL::ListDisplayModes(DisplayModeCallback callback) { ListEnumeratedDisplayModes(callback); }
