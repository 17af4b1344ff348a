// The stage frame through SDL2's accelerated or software renderer: one texture per picture, the colour key
// turned into alpha by SDL, blended draws for keyed rectangles and plain copies for the rest.
#include "draw_bench_sdl.h"

#include <SDL.h>

#include "draw_bench_clock.h"
#include "draw_bench_scene.h"

namespace draw_bench {
namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, Picture picture, bool keyed) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                            picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  if (keyed) SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, 0, 0, 255));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

}  // namespace

bool RunSdlRenderer(bool software, Medians* medians, std::string* driver) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_Window* window =
      SDL_CreateWindow("draw bench: SDL_RenderCopy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    if (window) SDL_DestroyWindow(window);
    return false;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  *driver = info.name;
  SDL_Texture* textures[3] = {MakeTexture(renderer, MakeBackground(), false),
                              MakeTexture(renderer, MakeTileSheet(), true),
                              MakeTexture(renderer, MakeSpriteSheet(), true)};
  const std::vector<Draw> frame = StageFrame();
  FrameTimes times;
  FrameClock clock(!software);
  const bool ok = textures[0] && textures[1] && textures[2];
  for (int i = 0; ok && i < WarmUpFrames + MeasuredFrames; ++i) {
    clock.Start();
    SDL_PumpEvents();
    for (const Draw& d : frame) {
      SDL_Texture* texture = textures[int(d.source)];
      SDL_SetTextureBlendMode(texture, d.keyed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      const SDL_Rect from = {d.sx, d.sy, d.w, d.h}, to = {d.dx, d.dy, d.w, d.h};
      SDL_RenderCopy(renderer, texture, &from, &to);
    }
    SDL_RenderFlush(renderer);
    clock.DrawingDone();
    SDL_RenderPresent(renderer);
    clock.PresentDone(i, &times);
  }
  for (SDL_Texture* texture : textures)
    if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  *medians = MediansOf(times);
  return ok;
}

}  // namespace draw_bench
