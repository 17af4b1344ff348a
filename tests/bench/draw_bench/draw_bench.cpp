// Draw benchmark: one full stage frame drawn through the engine's KGraphicGL on the OpenGL display, then
// the same scene through SDL2's own accelerated renderer, in the same run; prints both medians and the ratio.
#include <cstdio>

#include "display/display.h"
#include "display/graphic.h"
#include "draw_bench_clock.h"
#include "draw_bench_scene.h"
#include "draw_bench_sdl.h"

namespace {

using namespace draw_bench;

// A picture made from a copy of the pixels (keying changes the array it is given, and the picture keeps it).
KGraphic* MakePicture(const Picture& source, std::vector<uint32_t>& keep, bool keyed) {
  keep = source.pixels;
  KGraphic* picture = CreateGraphic();
  if (!picture) return nullptr;
  picture->SetTransparentColor(keyed, 0, 0, 255);
  if (!picture->CreateFromPixels(keep.data(), source.width, source.height, true)) {
    delete picture;
    return nullptr;
  }
  return picture;
}

bool RunEngine(Medians* medians) {
  KDisplay* display = CreateDisplay(1, false);
  if (!display || !display->OpenDisplay(800, 600, 32, true, "draw bench: KGraphicGL")) {
    delete display;
    return false;
  }
  display->SetFrameRateCap(-1);  // neither cap nor vertical retrace: measure drawing
  std::vector<uint32_t> backgroundPixels, tilePixels, spritePixels;
  KGraphic* background = MakePicture(MakeBackground(), backgroundPixels, false);
  KGraphic* tiles = MakePicture(MakeTileSheet(), tilePixels, true);
  KGraphic* sprites = MakePicture(MakeSpriteSheet(), spritePixels, true);
  const std::vector<Draw> frame = StageFrame();
  FrameTimes times;
  FrameClock clock;
  const bool ok = background && tiles && sprites;
  for (int i = 0; ok && i < WarmUpFrames + MeasuredFrames; ++i) {
    clock.Start();
    display->ResetView();
    for (const Draw& d : frame) {
      KGraphic* picture = d.source == Source::Background ? background : d.source == Source::Tiles ? tiles : sprites;
      if (d.keyed)
        picture->BlendRect(float(d.sx), float(d.sy), float(d.sx + d.w), float(d.sy + d.h), short(d.dx), short(d.dy),
                           false, false);
      else
        picture->CopyRect(float(d.sx), float(d.sy), float(d.sx + d.w), float(d.sy + d.h), short(d.dx), short(d.dy),
                          false, false);
    }
    clock.DrawingDone();
    display->PresentFrame(false, true);
    clock.PresentDone(i, &times);
  }
  delete background;
  delete tiles;
  delete sprites;
  delete display;
  *medians = MediansOf(times);
  return ok;
}

void Print(const char* name, const draw_bench::Medians& m) {
  std::printf("%-40s median %6.3f ms per frame (drawing %6.3f, present %6.3f)\n", name, m.frame, m.draw, m.present);
}

}  // namespace

int main() {
  draw_bench::Medians ours, theirs;
  std::string driver;
  if (!RunEngine(&ours)) {
    std::fprintf(stderr, "draw_bench: the OpenGL display could not be opened\n");
    return 1;
  }
  if (!draw_bench::RunSdlRenderer(&theirs, &driver)) {
    std::fprintf(stderr, "draw_bench: SDL's renderer could not be made\n");
    return 1;
  }
  std::printf("stage frame: %zu rectangles at 800x600, %d frames measured after %d\n", draw_bench::StageFrame().size(),
              draw_bench::MeasuredFrames, draw_bench::WarmUpFrames);
  Print("KGraphicGL on the OpenGL display:", ours);
  Print(("SDL_RenderCopy, " + driver + " renderer:").c_str(), theirs);
  std::printf("ratio ours / SDL: %.2f (drawing alone %.2f)\n", theirs.frame > 0 ? ours.frame / theirs.frame : 0.0,
              theirs.draw > 0 ? ours.draw / theirs.draw : 0.0);
  return 0;
}
