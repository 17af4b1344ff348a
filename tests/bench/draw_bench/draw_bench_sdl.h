// The benchmark's reference: the stage frame drawn with SDL2's own renderer (SDL_RenderCopy), accelerated
// (against the OpenGL display) or software (against the Direct3D display).
#pragma once
#include <string>

#include "tests/bench/draw_bench/draw_bench_clock.h"
#include "tests/bench/draw_bench/draw_bench_scene.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace draw_bench {

class SdlScene {
 public:
  SdlScene() = default;
  SdlScene(const SdlScene&) = delete;
  SdlScene& operator=(const SdlScene&) = delete;
  ~SdlScene();

  // A window with the renderer and the scene's textures; false when they could not be made.
  bool Open(bool software);
  // Draws and presents frame `index`, recording its times after the warm-up; false when a draw failed.
  bool Frame(int index, FrameTimes* times);
  // The name of the renderer SDL chose.
  std::string Driver() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* textures_[3] = {};
  std::vector<Draw> frame_ = StageFrame();
  FrameClock clock_{true};
};

}  // namespace draw_bench
