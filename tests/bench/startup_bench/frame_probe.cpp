// Preloaded into a program by pacing_bench: notes the time of every present (SDL_GL_SwapWindow and
// SDL_UpdateWindowSurface) in the file FRAME_PROBE_FILE, eight bytes a frame, and passes the call on.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace {

void NoteFrame() {
  static const int file = [] {
    const char* path = std::getenv("FRAME_PROBE_FILE");
    return path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  }();
  if (file < 0) return;
  const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
  if (write(file, &now, sizeof now) != sizeof now) return;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static auto next = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  next(window);
  NoteFrame();
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = next(window);
  NoteFrame();
  return result;
}
