// The stage frame through the engine: pictures made from the scene's pixels, keyed rectangles drawn with
// BlendRect and the rest with CopyRect, then the display's present.
#include "tests/bench/draw_bench/draw_bench_engine.h"

namespace draw_bench {
namespace {

// A picture made from a copy of the pixels with the key already turned into transparent black, as the
// pictures' loaders leave a keyed file.
KGraphic* MakePicture(const Picture& source, std::vector<uint32_t>& keep, bool keyed) {
  keep = source.pixels;
  if (keyed)
    for (uint32_t& p : keep)
      if (p == KeyColour) p = 0;
  KGraphic* picture = CreateGraphic();
  if (picture && !picture->CreateFromPixels(keep.data(), source.width, source.height, true)) {
    delete picture;
    return nullptr;
  }
  return picture;
}

}  // namespace

bool EngineScene::Open(DisplayBackEnd backEnd) {
  display_ = CreateDisplay(backEnd, false);
  if (!display_ || !display_->OpenDisplay(800, 600, 32, true, "draw bench: the engine's pictures")) return false;
  display_->SetFrameRateCap(-1);  // neither cap nor vertical retrace: measure drawing
  clock_ = FrameClock(backEnd == OpenGLBackEnd);
  pictures_[int(Source::Background)] = MakePicture(MakeBackground(), pixels_[0], false);
  pictures_[int(Source::Tiles)] = MakePicture(MakeTileSheet(), pixels_[1], true);
  pictures_[int(Source::Sprites)] = MakePicture(MakeSpriteSheet(), pixels_[2], true);
  return pictures_[0] && pictures_[1] && pictures_[2];
}

EngineScene::~EngineScene() {
  for (KGraphic* picture : pictures_) delete picture;
  delete display_;
}

void EngineScene::Frame(int index, FrameTimes* times) {
  clock_.Start();
  display_->ResetView();
  for (const Draw& d : frame_) {
    KGraphic* picture = pictures_[int(d.source)];
    const float x1 = float(d.sx), y1 = float(d.sy), x2 = float(d.sx + d.w), y2 = float(d.sy + d.h);
    if (d.keyed)
      picture->BlendRect(x1, y1, x2, y2, short(d.dx), short(d.dy), false, false);
    else
      picture->CopyRect(x1, y1, x2, y2, short(d.dx), short(d.dy), false, false);
  }
  clock_.DrawingDone();
  display_->PresentFrame(false, true);
  clock_.PresentDone(index, times);
}

}  // namespace draw_bench
