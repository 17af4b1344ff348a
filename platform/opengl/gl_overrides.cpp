// The few GL calls the layer answers itself: the strings (the swap-control extension is ours, and a test may
// ask for the generic software renderer) and the buffer selectors, whose GL_BACK means the off-screen picture
// while the frame is drawn there.
#include <cstring>
#include <string>

#include "platform/opengl/gl_functions.h"
#include "platform/opengl/wgl_context.h"
#include "platform/win32/layer_hooks.h"

namespace {

GLenum MapBuffer(GLenum mode) {
  HGLRC rc = platform::CurrentContext();
  if (rc && rc->framebuffer && !rc->direct && (mode == GL_BACK || mode == GL_FRONT || mode == GL_BACK_LEFT || mode == GL_FRONT_LEFT))
    return GL_COLOR_ATTACHMENT0;
  return mode;
}

}  // namespace

extern "C" {

const GLubyte* glGetString(GLenum name) {
  if (platform::Hooks().reportGenericRenderer) {
    if (name == GL_VENDOR) return reinterpret_cast<const GLubyte*>("Microsoft Corporation");
    if (name == GL_RENDERER) return reinterpret_cast<const GLubyte*>("GDI Generic");
  }
  const GLubyte* real = platform::RealGlGetString(name);
  if (name != GL_EXTENSIONS || !real) return real;
  static std::string extensions;
  extensions = reinterpret_cast<const char*>(real);
  extensions += " WGL_EXT_swap_control";
  return reinterpret_cast<const GLubyte*>(extensions.c_str());
}

void glReadBuffer(GLenum mode) { platform::RealGlReadBuffer(MapBuffer(mode)); }

void glDrawBuffer(GLenum mode) { platform::RealGlDrawBuffer(MapBuffer(mode)); }

}  // extern "C"
