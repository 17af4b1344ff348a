// A preload library for measuring frame pacing from outside a program: it passes every present
// (SDL_UpdateWindowSurface for software frames, SDL_GL_SwapWindow for OpenGL ones) on unchanged and
// writes its monotonic time in microseconds, one line each, to the file named by FRAME_LOG. With
// FRAME_LOG_GENERIC_GL set, OpenGL names its vendor and renderer as the generic software one, as on a
// machine without an OpenGL driver, so that a program takes its Direct3D fall-back.
#include <dlfcn.h>
#include <time.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

namespace {

FILE* LogFile() {
  static FILE* file = [] {
    const char* path = std::getenv("FRAME_LOG");
    return path ? std::fopen(path, "w") : nullptr;
  }();
  return file;
}

void Record(char kind) {
  FILE* file = LogFile();
  if (!file) return;
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(file, "%c %lld\n", kind, static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
  std::fflush(file);  // read while the program runs (the end-to-end harness waits for frames), and kept by a kill
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(void* window) {
  static auto next = Next<int (*)(void*)>("SDL_UpdateWindowSurface");
  const int result = next ? next(window) : -1;
  Record('s');
  return result;
}

extern "C" void SDL_GL_SwapWindow(void* window) {
  static auto next = Next<void (*)(void*)>("SDL_GL_SwapWindow");
  if (next) next(window);
  Record('g');
}

extern "C" const GLubyte* glGetString(GLenum name) {
  static auto next = Next<const GLubyte* (*)(GLenum)>("glGetString");
  if (std::getenv("FRAME_LOG_GENERIC_GL")) {
    if (name == GL_VENDOR) return reinterpret_cast<const GLubyte*>("Microsoft Corporation");
    if (name == GL_RENDERER) return reinterpret_cast<const GLubyte*>("GDI Generic");
  }
  return next ? next(name) : nullptr;
}
