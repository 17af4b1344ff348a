// Draw benchmark: one full stage frame drawn through the engine's pictures on one of its displays and the
// same scene through SDL2's own renderer, in the same run; prints both medians and the ratio. The OpenGL
// display is set against SDL's accelerated renderer, one after the other (each holds its own GL context);
// the Direct3D fall-back against SDL's software renderer, frame by frame in turn, so that a change in the
// machine's load falls on both alike. With "apart" each side runs in a process of its own, in turn.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>

#include "tests/bench/draw_bench/draw_bench_apart.h"
#include "tests/bench/draw_bench/draw_bench_engine.h"
#include "tests/bench/draw_bench/draw_bench_sdl.h"
#include "tests/bench/smoke_round.h"

namespace {

using namespace draw_bench;

void Print(const std::string& name, const Medians& m) {
  std::printf("%-44s median %6.3f ms per frame (drawing %6.3f, present %6.3f; CPU %6.3f)\n", name.c_str(), m.frame,
              m.draw, m.present, m.cpu);
}

bool SdlFrameFailed() {
  std::fprintf(stderr, "draw_bench: an SDL draw failed: %s\n", SDL_GetError());
  return false;
}

bool Compare(DisplayBackEnd backEnd, int measuredFrames) {
  const bool direct3D = backEnd == Direct3DBackEnd;
  FrameTimes ours, theirs;
  std::string driver;
  {
    EngineScene engine;
    if (!engine.Open(backEnd)) {
      std::fprintf(stderr, "draw_bench: the %s display could not be opened\n", direct3D ? "Direct3D" : "OpenGL");
      return false;
    }
    SdlScene sdl;
    if (direct3D && !sdl.Open(true)) {
      std::fprintf(stderr, "draw_bench: SDL's software renderer could not be made\n");
      return false;
    }
    for (int i = 0; i < WarmUpFrames + measuredFrames; ++i) {
      engine.Frame(i, &ours);
      if (direct3D && !sdl.Frame(i, &theirs)) return SdlFrameFailed();
    }
    driver = direct3D ? sdl.Driver() : "";
  }
  if (!direct3D) {
    SdlScene sdl;
    if (!sdl.Open(false)) {
      std::fprintf(stderr, "draw_bench: SDL's accelerated renderer could not be made\n");
      return false;
    }
    for (int i = 0; i < WarmUpFrames + measuredFrames; ++i)
      if (!sdl.Frame(i, &theirs)) return SdlFrameFailed();
    driver = sdl.Driver();
  }
  const Medians ourMedians = MediansOf(ours), theirMedians = MediansOf(theirs);
  Print(direct3D ? "KGraphicD3D on the Direct3D display:" : "KGraphicGL on the OpenGL display:", ourMedians);
  Print("SDL_RenderCopy, " + driver + " renderer:", theirMedians);
  auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  std::printf("ratio ours / SDL: %.2f (drawing alone %.2f, present alone %.2f)\n",
              ratio(ourMedians.frame, theirMedians.frame), ratio(ourMedians.draw, theirMedians.draw),
              ratio(ourMedians.present, theirMedians.present));
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: draw_bench [--smoke] [gl|d3d] | draw_bench gl|d3d apart [ROUNDS] | "
               "draw_bench gl|d3d side ours|sdl\n");
  return 2;
}

}  // namespace

// No argument runs both pairings in this process; "gl" or "d3d" runs one; "apart" runs each side of it in a
// process of its own, in turn ("side" is what each of those processes runs).
int main(int argc, char** argv) {
  const int measuredFrames = TakeSmokeFlag(&argc, &argv) ? SmokeMeasuredFrames : MeasuredFrames;
  const char* only = argc > 1 ? argv[1] : "";
  if (*only && std::strcmp(only, "gl") != 0 && std::strcmp(only, "d3d") != 0) return Usage();
  const DisplayBackEnd backEnd = std::strcmp(only, "d3d") == 0 ? Direct3DBackEnd : OpenGLBackEnd;
  const char* mode = argc > 2 ? argv[2] : "";
  if (std::strcmp(mode, "side") == 0) {
    if (argc < 4 || (std::strcmp(argv[3], "ours") != 0 && std::strcmp(argv[3], "sdl") != 0)) return Usage();
    return RunSide(backEnd, std::strcmp(argv[3], "ours") == 0) ? 0 : 1;
  }
  std::printf("stage frame: %zu rectangles at 800x600, %d frames measured after %d\n", StageFrame().size(),
              measuredFrames, WarmUpFrames);
  if (std::strcmp(mode, "apart") == 0) {
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    return CompareApart(argv[0], backEnd, rounds) ? 0 : 1;
  }
  if (*mode) return Usage();
  if (std::strcmp(only, "d3d") != 0 && !Compare(OpenGLBackEnd, measuredFrames)) return 1;
  if (std::strcmp(only, "gl") != 0 && !Compare(Direct3DBackEnd, measuredFrames)) return 1;
  return 0;
}
