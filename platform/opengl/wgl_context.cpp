// WGL on SDL2: pixel formats as recorded wishes, compatibility contexts, the off-screen framebuffer,
// SwapBuffers scaling the picture into the window with its aspect kept, and the swap interval.
#include "platform/opengl/wgl_context.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/layer_hooks.h"
#include "platform/win32/windows/window_system.h"

namespace {

HGLRC current = nullptr;
HDC currentDc = nullptr;

// Creates the off-screen framebuffer on first use of the context; RGB without alpha, optional 16-bit depth.
bool EnsureFramebuffer(HGLRC rc) {
  if (rc->framebuffer) return true;
  if (!rc->gl.loaded && !platform::LoadGlFunctions(&rc->gl)) return false;
  RECT client;
  GetClientRect(rc->window, &client);
  rc->width = std::max(1, int(client.right));
  rc->height = std::max(1, int(client.bottom));
  rc->gl.GenFramebuffers(1, &rc->framebuffer);
  rc->gl.BindFramebuffer(GL_FRAMEBUFFER, rc->framebuffer);
  rc->gl.GenRenderbuffers(1, &rc->colorBuffer);
  rc->gl.BindRenderbuffer(GL_RENDERBUFFER, rc->colorBuffer);
  rc->gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, rc->width, rc->height);
  rc->gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rc->colorBuffer);
  if (rc->wantDepth) {
    rc->gl.GenRenderbuffers(1, &rc->depthBuffer);
    rc->gl.BindRenderbuffer(GL_RENDERBUFFER, rc->depthBuffer);
    rc->gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, rc->width, rc->height);
    rc->gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rc->depthBuffer);
  }
  glViewport(0, 0, rc->width, rc->height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  return rc->gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Draws the coming frame into the window itself when nothing needs scaling (no copy at present time),
// otherwise into the off-screen picture.
void ChooseDrawTarget(HGLRC rc) {
  int drawableW = 0, drawableH = 0;
  SDL_GL_GetDrawableSize(rc->window->sdl, &drawableW, &drawableH);
  rc->direct = !rc->wantDepth && drawableW == rc->width && drawableH == rc->height;
  rc->gl.BindFramebuffer(GL_FRAMEBUFFER, rc->direct ? 0 : rc->framebuffer);
}

void ReadPixels(int width, int height, platform::CapturedFrame* frame) {
  frame->width = width;
  frame->height = height;
  std::vector<uint32_t> rgba(size_t(width) * size_t(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  frame->pixels.resize(rgba.size());
  // GL rows go bottom-up, RGBA bytes; the frame is top-down 0xAARRGGBB.
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = reinterpret_cast<const uint8_t*>(&rgba[size_t(height - 1 - y) * size_t(width)]);
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = row + 4 * x;
      frame->pixels[size_t(y) * size_t(width) + size_t(x)] =
          0xFF000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
    }
  }
}

// The frame as drawn: the back buffer of the window, or the off-screen picture.
void ReadRenderedPixels(HGLRC rc, platform::CapturedFrame* frame) {
  if (!rc->direct) {
    ReadPixels(rc->width, rc->height, frame);
    return;
  }
  GLint readBuffer = GL_BACK;
  glGetIntegerv(GL_READ_BUFFER, &readBuffer);
  platform::RealGlReadBuffer(GL_BACK);
  ReadPixels(rc->width, rc->height, frame);
  platform::RealGlReadBuffer(GLenum(readBuffer));
}

// Copies the off-screen picture into the window, scaled with its aspect kept, keeping the program's
// scissor, clear colour and colour mask.
void ScalePictureIntoWindow(HGLRC rc, HWND window, int drawableW, int drawableH) {
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  GLfloat clearColor[4];
  GLboolean colorMask[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
  glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  SDL_Rect target = platform::PresentationRect(window);
  rc->gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // GL's y axis points up: the target rectangle is flipped against the drawable's height.
  int y0 = drawableH - (target.y + target.h);
  bool coversDrawable = target.x <= 0 && y0 <= 0 && target.x + target.w >= drawableW && y0 + target.h >= drawableH;
  if (!coversDrawable) {  // the bars beside a scaled picture
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  bool sameSize = target.w == rc->width && target.h == rc->height;
  rc->gl.BlitFramebuffer(0, 0, rc->width, rc->height, target.x, y0, target.x + target.w, y0 + target.h,
                         GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);

  glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
  glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

namespace platform {
HGLRC CurrentContext() { return current; }
}  // namespace platform

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* descriptor) {
  // Format 1: colour only; format 2: colour with a 16-bit depth buffer. Any RGBA request is satisfiable.
  if (!dc || !descriptor || descriptor->iPixelType != PFD_TYPE_RGBA) return 0;
  return descriptor->cDepthBits ? 2 : 1;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
  if (!dc || format < 1 || format > 2 || dc->pixelFormat) return FALSE;
  dc->pixelFormat = format;
  dc->depthBuffer = format == 2;
  return TRUE;
}

int GetPixelFormat(HDC dc) { return dc ? dc->pixelFormat : 0; }

HGLRC wglCreateContext(HDC dc) {
  if (!dc || !platform::IsLiveWindow(dc->window) || !dc->pixelFormat) return nullptr;
  SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  if (!platform::EnsureGlWindow(dc->window)) return nullptr;
  SDL_GLContext context = SDL_GL_CreateContext(dc->window->sdl);
  // SDL makes a new context current; WGL does not.
  SDL_GL_MakeCurrent(previousWindow, previousContext);
  if (!context) return nullptr;
  HGLRC rc = new HGLRC__;
  rc->context = context;
  rc->window = dc->window;
  rc->wantDepth = dc->depthBuffer;
  return rc;
}

BOOL wglMakeCurrent(HDC dc, HGLRC rc) {
  if (!rc) {
    if (current) SDL_GL_MakeCurrent(platform::IsLiveWindow(current->window) ? current->window->sdl : nullptr, nullptr);
    current = nullptr;
    currentDc = nullptr;
    return TRUE;
  }
  if (!dc || !platform::IsLiveWindow(dc->window)) return FALSE;
  if (SDL_GL_MakeCurrent(dc->window->sdl, rc->context) != 0) return FALSE;
  current = rc;
  currentDc = dc;
  if (!EnsureFramebuffer(rc)) {
    wglMakeCurrent(nullptr, nullptr);
    return FALSE;
  }
  ChooseDrawTarget(rc);
  return TRUE;
}

BOOL wglDeleteContext(HGLRC rc) {
  if (!rc) return FALSE;
  if (rc == current) wglMakeCurrent(nullptr, nullptr);
  // Framebuffer objects go with the context.
  SDL_GL_DeleteContext(rc->context);
  delete rc;
  return TRUE;
}

HGLRC wglGetCurrentContext(void) { return current; }
HDC wglGetCurrentDC(void) { return currentDc; }

namespace {

// The swap-control extension, reached only through wglGetProcAddress as on Windows.
BOOL WINAPI SwapIntervalEXT(int interval) { return SDL_GL_SetSwapInterval(interval) == 0 ? TRUE : FALSE; }

}  // namespace

PROC wglGetProcAddress(LPCSTR name) {
  if (!name) return nullptr;
  if (std::strcmp(name, "wglSwapIntervalEXT") == 0) return reinterpret_cast<PROC>(reinterpret_cast<void (*)()>(&SwapIntervalEXT));
  return reinterpret_cast<PROC>(SDL_GL_GetProcAddress(name));
}

BOOL SwapBuffers(HDC dc) {
  // Without a current context for this window there is nothing to show (a paint before the context exists).
  HGLRC rc = current;
  if (!dc || !rc || rc->window != dc->window || !platform::IsLiveWindow(dc->window) || !rc->framebuffer) return FALSE;
  bool capture = platform::Hooks().capturePresentedFrames;
  if (capture) ReadRenderedPixels(rc, &platform::LastRenderedFrame());

  int drawableW = 0, drawableH = 0;
  SDL_GL_GetDrawableSize(dc->window->sdl, &drawableW, &drawableH);
  // Mesa notices a resized window (full screen on the desktop) only when the context is made current again.
  if (drawableW != rc->drawableWidth || drawableH != rc->drawableHeight) {
    SDL_GL_MakeCurrent(dc->window->sdl, rc->context);
    rc->drawableWidth = drawableW;
    rc->drawableHeight = drawableH;
  }
  if (rc->direct) {
    if (capture) platform::LastWindowFrame() = platform::LastRenderedFrame();
  } else {
    ScalePictureIntoWindow(rc, dc->window, drawableW, drawableH);
    if (capture) {
      rc->gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
      ReadPixels(drawableW, drawableH, &platform::LastWindowFrame());
    }
  }
  SDL_GL_SwapWindow(dc->window->sdl);
  ChooseDrawTarget(rc);
  return TRUE;
}
