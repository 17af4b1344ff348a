// The benchmark's classic stage frame: three RGB565 pictures (background, tile sheet, sprite sheet, keyed
// on pure blue) and the list of rectangles a frame copies from them, shared by both sides.
#pragma once
#include <cstdint>
#include <vector>

namespace classic_frame_bench {

constexpr int ScreenWidth = 800, ScreenHeight = 600;
constexpr uint16_t KeyColour = 0x001F;  // pure blue at 5-6-5

struct Picture {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;  // rows top-down, no padding
};

enum class Source { Background, Tiles, Sprites };

struct Draw {
  Source source;
  int sx, sy, w, h, dx, dy;
  bool keyed;
};

struct Scene {
  Picture background, tiles, sprites;
  std::vector<Draw> frame;  // the background, the stage's tiles, the objects, the HUD
};

Scene MakeScene();

// A frame time per frame, in milliseconds.
using FrameTimes = std::vector<double>;
double Median(FrameTimes times);

}  // namespace classic_frame_bench
