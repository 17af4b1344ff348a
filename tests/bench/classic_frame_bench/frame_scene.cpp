// Builds the benchmark's pictures from arithmetic patterns and lays out one frame of a busy stage.
#include "tests/bench/classic_frame_bench/frame_scene.h"

#include <algorithm>

namespace classic_frame_bench {
namespace {

uint16_t Rgb565(int r, int g, int b) { return uint16_t(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xF8) >> 3)); }

// Cells of size x size; in each, a disc of colour on the key, so keyed copies skip about a fifth.
Picture MakeSheet(int width, int height, int size) {
  Picture sheet{width, height, std::vector<uint16_t>(size_t(width) * size_t(height))};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int cx = x % size - size / 2, cy = y % size - size / 2;
      const bool inside = cx * cx + cy * cy <= size * size / 4;
      sheet.pixels[size_t(y) * size_t(width) + size_t(x)] = inside ? Rgb565(x * 3, y * 5, 160) : KeyColour;
    }
  return sheet;
}

Picture MakeBackground() {
  Picture picture{ScreenWidth, ScreenHeight, std::vector<uint16_t>(size_t(ScreenWidth) * ScreenHeight)};
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      picture.pixels[size_t(y) * ScreenWidth + size_t(x)] = Rgb565(x / 4, y / 3, (x + y) / 6);
  return picture;
}

}  // namespace

Scene MakeScene() {
  Scene scene;
  scene.background = MakeBackground();
  scene.tiles = MakeSheet(256, 64, 16);
  scene.sprites = MakeSheet(256, 128, 32);
  scene.frame.push_back({Source::Background, 0, 0, ScreenWidth, ScreenHeight, 0, 0, false});
  // Stage: 50 x 14 cells of bricks, ladders and ropes over the background.
  for (int row = 0; row < 14; ++row)
    for (int column = 0; column < 50; ++column) {
      const int tile = (row * 7 + column * 3) % 64;
      scene.frame.push_back({Source::Tiles, tile % 16 * 16, tile / 16 * 16, 16, 16, column * 16, 64 + row * 32, true});
    }
  // Objects: enemies, gold, springs, bombs and the player, 32 x 32 each.
  for (int i = 0; i < 60; ++i) {
    const int frame = i % 32;
    scene.frame.push_back({Source::Sprites, frame % 8 * 32, frame / 8 * 32, 32, 32, (i * 97) % (ScreenWidth - 32),
                           40 + (i * 53) % (ScreenHeight - 80), true});
  }
  // HUD: score, lives, clock and stage digits along the top.
  for (int i = 0; i < 40; ++i)
    scene.frame.push_back({Source::Tiles, i % 10 * 16, 48, 16, 16, 8 + i * 19, 8, true});
  return scene;
}

double Median(FrameTimes times) {
  if (times.empty()) return 0;
  std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
  return times[times.size() / 2];
}

}  // namespace classic_frame_bench
