// Looks up the framebuffer-object functions and libGL's own versions of the calls the layer stands in for.
#include "platform/opengl/gl_functions.h"

#include <SDL.h>
#include <dlfcn.h>

namespace platform {
namespace {

// Stores the address SDL reports for name, cast to the slot's own pointer type, and returns
// whether one was found; on failure the slot is left null.
template <typename T>
bool Load(T* slot, const char* name) {
  *slot = reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
  return *slot != nullptr;
}

// Finds the next definition of name after this library in the dynamic lookup order, so libGL's
// function is reached rather than the layer's exported one of the same name.
template <typename T>
T Next(const char* name) {
  static_assert(sizeof(T) == sizeof(void*), "function pointer");
  return reinterpret_cast<T>(dlsym(RTLD_NEXT, name));
}

}  // namespace

bool LoadGlFunctions(GlFunctions* f) {
  // The && chain stops at the first missing function, leaving later slots null and loaded false.
  f->loaded = Load(&f->GenFramebuffers, "glGenFramebuffers") && Load(&f->DeleteFramebuffers, "glDeleteFramebuffers") &&
              Load(&f->BindFramebuffer, "glBindFramebuffer") &&
              Load(&f->CheckFramebufferStatus, "glCheckFramebufferStatus") &&
              Load(&f->GenRenderbuffers, "glGenRenderbuffers") &&
              Load(&f->DeleteRenderbuffers, "glDeleteRenderbuffers") &&
              Load(&f->BindRenderbuffer, "glBindRenderbuffer") &&
              Load(&f->RenderbufferStorage, "glRenderbufferStorage") &&
              Load(&f->FramebufferRenderbuffer, "glFramebufferRenderbuffer") &&
              Load(&f->BlitFramebuffer, "glBlitFramebuffer");
  return f->loaded;
}

const GLubyte* RealGlGetString(GLenum name) {
  // Resolved once, on the first call; a failed lookup is kept, so later calls return null without
  // retrying.
  static auto real = Next<const GLubyte* (*)(GLenum)>("glGetString");
  return real ? real(name) : nullptr;
}

void RealGlReadBuffer(GLenum mode) {
  static auto real = Next<void (*)(GLenum)>("glReadBuffer");
  if (real) real(mode);
}

void RealGlDrawBuffer(GLenum mode) {
  static auto real = Next<void (*)(GLenum)>("glDrawBuffer");
  if (real) real(mode);
}

}  // namespace platform
