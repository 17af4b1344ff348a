// A WGL rendering context: an SDL GL context whose picture lives in an off-screen framebuffer of the
// window's client size, standing in for the default framebuffer until SwapBuffers scales it to the window.
// While the window's drawable has exactly the picture's size, frames are drawn into the window itself.
#pragma once
#include <SDL.h>

#include <windows.h>

#include "platform/opengl/gl_functions.h"

struct HGLRC__ {
  SDL_GLContext context = nullptr;
  HWND window = nullptr;
  platform::GlFunctions gl;
  GLuint framebuffer = 0;
  GLuint colorBuffer = 0;
  GLuint depthBuffer = 0;
  int width = 0;
  int height = 0;
  int drawableWidth = 0;  // the window's size at the previous present
  int drawableHeight = 0;
  bool wantDepth = false;
  bool direct = false;  // this frame draws straight into the window: it is the picture's size
};

namespace platform {
// The context made current by wglMakeCurrent, or null.
HGLRC CurrentContext();
}
