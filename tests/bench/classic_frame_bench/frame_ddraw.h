// The frame through the layer's DirectDraw as the classic edition draws it: exclusive 800x600 at 16 bits,
// off-screen surfaces in video memory, Blt with the source key into the back buffer, then Flip.
#pragma once
#include "tests/bench/classic_frame_bench/frame_scene.h"

namespace classic_frame_bench {

enum class FrameResult { Drawn, Lost, Failed };

class LayerFrame {
 public:
  ~LayerFrame();
  bool Open(const Scene& scene);
  // Every rectangle of the frame, then the flip that presents it. Lost: the display went away
  // (another window took the focus) and the frame is to be drawn again after Reacquire.
  FrameResult DrawFrame(const Scene& scene);
  // Brings the window back to the front and restores the surfaces with their pictures; false when the
  // display does not come back within a few seconds.
  bool Reacquire(const Scene& scene);
  void WaitForVerticalBlank();    // so that the next flip is not held back by the one before
  void Pump();                    // the window's messages

 private:
  struct Surfaces;
  Surfaces* surfaces = nullptr;
};

}  // namespace classic_frame_bench
