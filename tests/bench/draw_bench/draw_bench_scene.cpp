// The benchmark's scene: generated pictures and the draws of one stage frame.
#include "tests/bench/draw_bench/draw_bench_scene.h"

#include <algorithm>

namespace draw_bench {
namespace {

// Packs alpha 0xFF into the top byte, blue into bits 16-23 and red into the low byte. Each channel
// is masked to 8 bits, so Rgb(300, 0, 0) has red 44.
uint32_t Rgb(int r, int g, int b) {
  return 0xFF000000u | uint32_t(b & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(r & 255);
}

}  // namespace

Picture MakeBackground() {
  Picture p{800, 600, {}};
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) p.pixels.push_back(Rgb(x / 4, y / 3, 90));
  return p;
}

// A 16 by 16 grid of 16-pixel tiles, numbered 0-255 row by row. A pixel is a hole when (u + v +
// tile) % 5 is 0, about one in five, so tile 0 at u = v = 0 is keyed.
Picture MakeTileSheet() {
  Picture p{256, 256, {}};
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const int tile = (y / 16) * 16 + x / 16, u = x % 16, v = y % 16;
      // Every tile has keyed holes, as ladders and bars do.
      const bool hole = (u + v + tile) % 5 == 0;
      p.pixels.push_back(hole ? KeyColour : Rgb(tile * 7, 255 - tile, u * 16 + v));
    }
  }
  return p;
}

Picture MakeSpriteSheet() {
  Picture p{512, 512, {}};
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const int u = x % 32 - 16, v = y % 32 - 16;
      // Keys the outside of a circle with squared radius 200 in each 32-pixel cell. Rows from 480
      // down are never keyed, giving the opaque strip the HUD bar copies.
      const bool outside = u * u + v * v > 200;
      p.pixels.push_back(outside && y < 480 ? KeyColour : Rgb(x / 2, y / 2, 200));
    }
  }
  return p;
}

std::vector<Draw> StageFrame() {
  std::vector<Draw> draws;
  draws.push_back({Source::Background, 0, 0, 800, 600, 0, 0, false});
  // 50 by 36 cells of 16 pixels: 1800 tiles.
  for (int row = 0; row < 36; ++row)
    for (int column = 0; column < 50; ++column) {
      // Wraps after 256 tiles: row 5, column 6 gives 256, which becomes tile 0.
      const int tile = (row * 50 + column) % 256;
      draws.push_back({Source::Tiles, (tile % 16) * 16, (tile / 16) * 16, 16, 16, column * 16, row * 16, true});
    }
  // The moduli keep each 32-pixel sprite inside 800x600: the largest x is 767, ending at 799.
  for (int i = 0; i < 40; ++i)
    draws.push_back({Source::Sprites, (i % 16) * 32, (i / 16) * 32, 32, 32, (i * 97) % 768, (i * 53) % 540, true});
  // HUD: the bar in two halves, then score, lives and time digits.
  draws.push_back({Source::Sprites, 0, 480, 400, 24, 0, 576, false});
  // The two 400-wide halves together cover the full 800 width from y 576 to 600.
  draws.push_back({Source::Sprites, 0, 480, 400, 24, 400, 576, false});
  // The digits come from sheet row 448, which is above 480 and so has keyed corners.
  for (int i = 0; i < 16; ++i) draws.push_back({Source::Sprites, (i % 10) * 16, 448, 16, 16, 20 + i * 40, 580, true});
  return draws;
}

namespace {
// Sorts in place. MediansOf takes FrameTimes by value, so the caller's lists keep their order.
double Median(std::vector<double>& times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}
}  // namespace

Medians MediansOf(FrameTimes times) {
  return {Median(times.draw), Median(times.present), Median(times.frame), Median(times.cpu)};
}

}  // namespace draw_bench
