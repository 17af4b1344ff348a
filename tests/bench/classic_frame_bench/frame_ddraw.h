// The frame through the layer's DirectDraw as the classic edition draws it: exclusive 800x600 at 16 bits,
// off-screen surfaces in video memory, Blt with the source key into the back buffer, then Flip.
#pragma once
#include "tests/bench/classic_frame_bench/frame_scene.h"

namespace classic_frame_bench {

class LayerFrame {
 public:
  ~LayerFrame();
  bool Open(const Scene& scene);
  void DrawFrame(const Scene& scene);  // every rectangle of the frame, then the flip that presents it
  void WaitForVerticalBlank();    // so that the next flip is not held back by the one before
  void Pump();                    // the window's messages

 private:
  struct Surfaces;
  Surfaces* surfaces = nullptr;
};

}  // namespace classic_frame_bench
