// The stage frame through SDL2's accelerated or software renderer: one texture per picture, the colour key
// turned into alpha by SDL, blended draws for keyed rectangles and plain copies for the rest.
#include "tests/bench/draw_bench/draw_bench_sdl.h"

#include <SDL.h>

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

bool SdlScene::Open(bool software) {
  // The software renderer draws into the window's own X11 framebuffer, as the layer's present does;
  // otherwise SDL would put that surface on a GL texture of its own.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  window_ = SDL_CreateWindow("draw bench: SDL_RenderCopy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
  if (!window_) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  if (!renderer_) return false;
  clock_ = FrameClock(!software);
  textures_[0] = MakeTexture(renderer_, MakeBackground(), false);
  textures_[1] = MakeTexture(renderer_, MakeTileSheet(), true);
  textures_[2] = MakeTexture(renderer_, MakeSpriteSheet(), true);
  return textures_[0] && textures_[1] && textures_[2];
}

SdlScene::~SdlScene() {
  for (SDL_Texture* texture : textures_)
    if (texture) SDL_DestroyTexture(texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlScene::Frame(int index, FrameTimes* times) {
  clock_.Start();
  SDL_PumpEvents();
  for (const Draw& d : frame_) {
    SDL_Texture* texture = textures_[int(d.source)];
    const SDL_Rect from = {d.sx, d.sy, d.w, d.h}, to = {d.dx, d.dy, d.w, d.h};
    if (SDL_SetTextureBlendMode(texture, d.keyed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE) != 0 ||
        SDL_RenderCopy(renderer_, texture, &from, &to) != 0)
      return false;
  }
  if (SDL_RenderFlush(renderer_) != 0) return false;
  clock_.DrawingDone();
  SDL_RenderPresent(renderer_);
  clock_.PresentDone(index, times);
  return true;
}

std::string SdlScene::Driver() const {
  SDL_RendererInfo info;
  return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "no";
}

}  // namespace draw_bench
