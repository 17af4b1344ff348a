// The benchmark's subject: the stage frame drawn through the engine's pictures on one of its displays.
#pragma once
#include <vector>

#include "engine/display/display.h"
#include "engine/display/graphic.h"
#include "tests/bench/draw_bench/draw_bench_clock.h"
#include "tests/bench/draw_bench/draw_bench_scene.h"

namespace draw_bench {

class EngineScene {
 public:
  EngineScene() = default;
  EngineScene(const EngineScene&) = delete;
  EngineScene& operator=(const EngineScene&) = delete;
  ~EngineScene();

  // An 800 by 600 window of that back end, uncapped, with the scene's pictures; false when it failed.
  bool Open(DisplayBackEnd backEnd);
  // Draws and presents frame `index`, recording its times after the warm-up.
  void Frame(int index, FrameTimes* times);

 private:
  KDisplay* display_ = nullptr;
  KGraphic* pictures_[3] = {};
  std::vector<uint32_t> pixels_[3];  // the pictures keep the arrays they are made from
  std::vector<Draw> frame_ = StageFrame();
  FrameClock clock_{true};
};

}  // namespace draw_bench
