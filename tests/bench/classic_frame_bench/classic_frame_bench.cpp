// Classic frame benchmark: a 16-bit stage frame (background, keyed stage tiles, objects and HUD, then the
// present) through the layer's DirectDraw and through SDL's surface blits, in alternating rounds of one run;
// prints each round's ratio and both medians. Meant for a screen of 800x600, where both present unscaled:
//   xvfb-run -a -s "-screen 0 800x600x24" build/modules/tests/bench/classic_frame_bench/classic_frame_bench
#include <chrono>
#include <cstdio>

#include "tests/bench/classic_frame_bench/frame_ddraw.h"
#include "tests/bench/classic_frame_bench/frame_scene.h"
#include "tests/bench/classic_frame_bench/frame_sdl.h"

namespace {

using namespace classic_frame_bench;

constexpr int Rounds = 6, FramesPerRound = 60, WarmUpFrames = 5;

double Now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Each frame starts just after a vertical blank on both sides, so no flip waits inside the timing.
template <typename DrawFrame>
void TimeFrames(LayerFrame& layer, DrawFrame draw, int frames, FrameTimes* times) {
  for (int i = 0; i < frames; ++i) {
    layer.Pump();
    layer.WaitForVerticalBlank();
    const double start = Now();
    draw();
    times->push_back(Now() - start);
  }
}

}  // namespace

int main() {
  const Scene scene = MakeScene();
  LayerFrame layer;
  SdlFrame reference;
  if (!layer.Open(scene)) {
    std::fprintf(stderr, "classic_frame_bench: the layer's DirectDraw display could not be set up\n");
    return 1;
  }
  if (!reference.Open(scene)) {
    std::fprintf(stderr, "classic_frame_bench: the SDL window or surfaces could not be made\n");
    return 1;
  }
  FrameTimes warmUp, ours, theirs;
  TimeFrames(layer, [&] { layer.DrawFrame(scene); }, WarmUpFrames, &warmUp);
  TimeFrames(layer, [&] { reference.DrawFrame(scene); }, WarmUpFrames, &warmUp);
  std::printf("classic stage frame: %zu rectangles at %dx%d, 16 bits, %d rounds of %d frames each side\n",
              scene.frame.size(), ScreenWidth, ScreenHeight, Rounds, FramesPerRound);
  for (int round = 0; round < Rounds; ++round) {
    FrameTimes ourRound, theirRound;
    TimeFrames(layer, [&] { layer.DrawFrame(scene); }, FramesPerRound, &ourRound);
    TimeFrames(layer, [&] { reference.DrawFrame(scene); }, FramesPerRound, &theirRound);
    std::printf("  round %d: DirectDraw %.3f ms, SDL %.3f ms, ratio %.2f\n", round + 1, Median(ourRound),
                Median(theirRound), Median(ourRound) / Median(theirRound));
    ours.insert(ours.end(), ourRound.begin(), ourRound.end());
    theirs.insert(theirs.end(), theirRound.begin(), theirRound.end());
  }
  std::printf("layer DirectDraw (Blt + Flip):            median %.3f ms per frame\n", Median(ours));
  std::printf("SDL_BlitSurface keyed + window blit:      median %.3f ms per frame\n", Median(theirs));
  std::printf("ratio ours / SDL: %.2f\n", Median(ours) / Median(theirs));
  return 0;
}
