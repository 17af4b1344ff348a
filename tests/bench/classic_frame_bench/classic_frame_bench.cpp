// Classic frame benchmark: a 16-bit stage frame (background, keyed stage tiles, objects and HUD, then the
// present) through the layer's DirectDraw and through SDL's surface blits, in alternating rounds of one run;
// prints each round's ratio and both medians. Meant for a screen of 800x600, where both present unscaled:
//   xvfb-run -a -s "-screen 0 800x600x24" build/modules/tests/bench/classic_frame_bench/classic_frame_bench
#include <chrono>
#include <cstdio>

#include "tests/bench/classic_frame_bench/frame_ddraw.h"
#include "tests/bench/classic_frame_bench/frame_scene.h"
#include "tests/bench/classic_frame_bench/frame_sdl.h"
#include "tests/bench/smoke_round.h"

namespace {

using namespace classic_frame_bench;

constexpr int Rounds = 6, FramesPerRound = 60, WarmUpFrames = 5;

double Now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr int MostReacquisitions = 10;
int reacquisitions = 0;

// Each frame starts just after a vertical blank on both sides, so no flip waits inside the timing. A frame
// that lost the display is not counted: the display is taken back and the frame drawn again. False, with
// the reason on stderr, when a call failed or the display keeps being lost.
template <typename DrawFrame>
bool TimeFrames(LayerFrame& layer, const Scene& scene, DrawFrame draw, int frames, FrameTimes* times) {
  while (int(times->size()) < frames) {
    layer.Pump();
    layer.WaitForVerticalBlank();
    const double start = Now();
    const FrameResult result = draw();
    const double took = Now() - start;
    if (result == FrameResult::Failed) {
      std::fprintf(stderr, "classic_frame_bench: a frame's blit or present failed\n");
      return false;
    }
    if (result == FrameResult::Lost) {
      if (++reacquisitions > MostReacquisitions || !layer.Reacquire(scene)) {
        std::fprintf(stderr, "classic_frame_bench: the DirectDraw display was lost and not taken back\n");
        return false;
      }
      continue;
    }
    times->push_back(took);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = TakeSmokeFlag(&argc, &argv) ? 1 : Rounds;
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
  auto ourFrame = [&] { return layer.DrawFrame(scene); };
  auto theirFrame = [&] { return reference.DrawFrame(scene) ? FrameResult::Drawn : FrameResult::Failed; };
  FrameTimes ourWarmUp, theirWarmUp, ours, theirs;
  if (!TimeFrames(layer, scene, ourFrame, WarmUpFrames, &ourWarmUp) ||
      !TimeFrames(layer, scene, theirFrame, WarmUpFrames, &theirWarmUp))
    return 1;
  std::printf("classic stage frame: %zu rectangles at %dx%d, 16 bits, %d rounds of %d frames each side\n",
              scene.frame.size(), ScreenWidth, ScreenHeight, rounds, FramesPerRound);
  for (int round = 0; round < rounds; ++round) {
    FrameTimes ourRound, theirRound;
    if (!TimeFrames(layer, scene, ourFrame, FramesPerRound, &ourRound) ||
        !TimeFrames(layer, scene, theirFrame, FramesPerRound, &theirRound))
      return 1;
    std::printf("  round %d: DirectDraw %.3f ms, SDL %.3f ms, ratio %.2f\n", round + 1, Median(ourRound),
                Median(theirRound), Median(ourRound) / Median(theirRound));
    ours.insert(ours.end(), ourRound.begin(), ourRound.end());
    theirs.insert(theirs.end(), theirRound.begin(), theirRound.end());
  }
  std::printf("layer DirectDraw (Blt + Flip):            median %.3f ms per frame\n", Median(ours));
  std::printf("SDL_BlitSurface keyed + window blit:      median %.3f ms per frame\n", Median(theirs));
  std::printf("ratio ours / SDL: %.2f (the display was lost and taken back %d times)\n", Median(ours) / Median(theirs),
              reacquisitions);
  return 0;
}
