// Draw benchmark: one full stage frame drawn through the engine's pictures on one of its displays, then the
// same scene through SDL2's own renderer, in the same run; prints both medians and the ratio. The OpenGL
// display is set against SDL's accelerated renderer, the Direct3D fall-back against SDL's software renderer.
#include <cstdio>
#include <cstring>
#include <string>

#include "display.h"
#include "draw_bench_clock.h"
#include "draw_bench_scene.h"
#include "draw_bench_sdl.h"
#include "graphic.h"

namespace {

using namespace draw_bench;

constexpr DisplayBackEnd OpenGL = 1, Direct3D = 0;

// A picture made from a copy of the pixels with the key already turned into transparent black, as the
// pictures' loaders leave a keyed file (the picture keeps the array it is given).
KGraphic* MakePicture(const Picture& source, std::vector<uint32_t>& keep, bool keyed) {
  keep = source.pixels;
  if (keyed)
    for (uint32_t& p : keep)
      if (p == KeyColour) p = 0;
  KGraphic* picture = CreateGraphic();
  if (!picture) return nullptr;
  if (!picture->CreateFromPixels(keep.data(), source.width, source.height, true)) {
    delete picture;
    return nullptr;
  }
  return picture;
}

bool RunEngine(DisplayBackEnd backEnd, Medians* medians) {
  KDisplay* display = CreateDisplay(backEnd, false);
  if (!display || !display->OpenDisplay(800, 600, 32, true, "draw bench: the engine's pictures")) {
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
  FrameClock clock(backEnd == OpenGL);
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

void Print(const std::string& name, const Medians& m) {
  std::printf("%-44s median %6.3f ms per frame (drawing %6.3f, present %6.3f)\n", name.c_str(), m.frame, m.draw,
              m.present);
}

// One pairing: ours, then SDL's renderer of the kind that stands against it.
bool Compare(DisplayBackEnd backEnd) {
  const bool direct3D = backEnd == Direct3D;
  const char* ourName = direct3D ? "KGraphicD3D on the Direct3D display:" : "KGraphicGL on the OpenGL display:";
  Medians ours, theirs;
  std::string driver;
  if (!RunEngine(backEnd, &ours)) {
    std::fprintf(stderr, "draw_bench: the %s display could not be opened\n", direct3D ? "Direct3D" : "OpenGL");
    return false;
  }
  if (!RunSdlRenderer(direct3D, &theirs, &driver)) {
    std::fprintf(stderr, "draw_bench: SDL's renderer could not be made\n");
    return false;
  }
  Print(ourName, ours);
  Print("SDL_RenderCopy, " + driver + " renderer:", theirs);
  std::printf("ratio ours / SDL: %.2f (drawing alone %.2f, present alone %.2f)\n",
              theirs.frame > 0 ? ours.frame / theirs.frame : 0.0, theirs.draw > 0 ? ours.draw / theirs.draw : 0.0,
              theirs.present > 0 ? ours.present / theirs.present : 0.0);
  return true;
}

}  // namespace

// No argument runs both pairings; "gl" or "d3d" runs one.
int main(int argc, char** argv) {
  const char* only = argc > 1 ? argv[1] : "";
  if (*only && std::strcmp(only, "gl") != 0 && std::strcmp(only, "d3d") != 0) {
    std::fprintf(stderr, "usage: draw_bench [gl|d3d]\n");
    return 2;
  }
  std::printf("stage frame: %zu rectangles at 800x600, %d frames measured after %d\n", StageFrame().size(),
              MeasuredFrames, WarmUpFrames);
  if (std::strcmp(only, "d3d") != 0 && !Compare(OpenGL)) return 1;
  if (std::strcmp(only, "gl") != 0 && !Compare(Direct3D)) return 1;
  return 0;
}
