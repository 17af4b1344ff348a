// Timing of one benchmark frame in its two phases: drawing (finished with glFinish on OpenGL, so that the
// software rasteriser's work is counted there) and presenting, and the CPU time the whole process spent
// on it (every rasteriser thread included).
#pragma once
#include <GL/gl.h>
#include <time.h>

#include <chrono>

#include "tests/bench/draw_bench/draw_bench_scene.h"

namespace draw_bench {

class FrameClock {
 public:
  // finishGl: the drawing runs on an OpenGL context whose queued work must end before the clock reads.
  explicit FrameClock(bool finishGl) : finishGl_(finishGl) {}
  void Start() {
    start_ = Now();
    cpuStart_ = ProcessCpu();
  }
  void DrawingDone() {
    if (finishGl_) glFinish();
    drawn_ = Now();
  }
  // Records the frame unless it is one of the warm-up frames.
  void PresentDone(int frameIndex, FrameTimes* times) {
    const double end = Now(), cpuEnd = ProcessCpu();
    if (frameIndex < WarmUpFrames) return;
    times->draw.push_back(drawn_ - start_);
    times->present.push_back(end - drawn_);
    times->frame.push_back(end - start_);
    times->cpu.push_back(cpuEnd - cpuStart_);
  }

 private:
  static double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  static double ProcessCpu() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  }
  bool finishGl_;
  double start_ = 0, drawn_ = 0, cpuStart_ = 0;
};

}  // namespace draw_bench
