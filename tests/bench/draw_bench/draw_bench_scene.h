// The benchmark's scene: the pictures of a stage (background, tile sheet, sprite sheet with the HUD bar)
// as 32-bit pixels, and the list of rectangles one frame draws, shared by both renderers.
#pragma once
#include <cstdint>
#include <vector>

namespace draw_bench {

// Pixels 0xAABBGGRR (red in the lowest byte), row 0 at the top; pure blue is the colour key.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

enum class Source { Background, Tiles, Sprites };

struct Draw {
  Source source;
  int sx, sy, w, h;  // source rectangle
  int dx, dy;        // destination corner
  bool keyed;        // drawn blended with the key transparent, else opaque
};

Picture MakeBackground();   // 800 by 600
Picture MakeTileSheet();    // 256 by 256 of 16 by 16 tiles
Picture MakeSpriteSheet();  // 512 by 512: round 32 by 32 sprites and digits, a 400 by 24 HUD bar at y 480
// One stage frame as the game draws it: background, 1800 keyed tiles, 40 sprites, the HUD.
std::vector<Draw> StageFrame();

constexpr uint32_t KeyColour = 0xFFFF0000u;  // blue in this layout
constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 300, SmokeMeasuredFrames = 20;

// Milliseconds per frame: drawing up to a glFinish, then the present, the whole frame, and the CPU time of
// every thread of the process during the frame.
struct FrameTimes {
  std::vector<double> draw, present, frame, cpu;
};
struct Medians {
  double draw = 0, present = 0, frame = 0, cpu = 0;
};
Medians MediansOf(FrameTimes times);

}  // namespace draw_bench
