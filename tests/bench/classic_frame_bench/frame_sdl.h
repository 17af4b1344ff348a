// The reference frame: the same rectangles through SDL_BlitSurface on RGB565 surfaces with a colour key,
// into a 16-bit back surface that is then blitted into an 800x600 window's surface.
#pragma once
#include "tests/bench/classic_frame_bench/frame_scene.h"

namespace classic_frame_bench {

class SdlFrame {
 public:
  ~SdlFrame();
  bool Open(const Scene& scene);
  bool DrawFrame(const Scene& scene);  // every rectangle, then the window blit and update; false when one failed

 private:
  struct Surfaces;
  Surfaces* surfaces = nullptr;
};

}  // namespace classic_frame_bench
