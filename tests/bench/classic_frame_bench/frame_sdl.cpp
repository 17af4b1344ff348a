// The reference frame on SDL2's own surfaces and window surface.
#include "tests/bench/classic_frame_bench/frame_sdl.h"

#include <SDL.h>

namespace classic_frame_bench {

struct SdlFrame::Surfaces {
  SDL_Window* window = nullptr;
  SDL_Surface* back = nullptr;
  SDL_Surface* pictures[3] = {};
};

namespace {

SDL_Surface* MakeSurface(const Picture& picture, bool keyed) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 16, SDL_PIXELFORMAT_RGB565);
  if (!surface) return nullptr;
  for (int y = 0; y < picture.height; ++y)
    SDL_memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &picture.pixels[size_t(y) * picture.width],
               size_t(picture.width) * 2);
  if (keyed) SDL_SetColorKey(surface, SDL_TRUE, KeyColour);
  return surface;
}

}  // namespace

SdlFrame::~SdlFrame() {
  if (!surfaces) return;
  for (SDL_Surface* picture : surfaces->pictures) SDL_FreeSurface(picture);
  SDL_FreeSurface(surfaces->back);
  if (surfaces->window) SDL_DestroyWindow(surfaces->window);
  delete surfaces;
}

bool SdlFrame::Open(const Scene& scene) {
  // cppcheck-suppress publicAllocationError ; each frame object is opened once
  surfaces = new Surfaces;
  // SDL's own X11 framebuffer, as the layer presents: otherwise SDL would stream the window through a
  // GL texture, which costs more here than the copy it replaces.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  surfaces->window = SDL_CreateWindow("classic frame bench: SDL_BlitSurface", 0, 0, ScreenWidth, ScreenHeight, 0);
  surfaces->back = SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 16, SDL_PIXELFORMAT_RGB565);
  surfaces->pictures[int(Source::Background)] = MakeSurface(scene.background, false);
  surfaces->pictures[int(Source::Tiles)] = MakeSurface(scene.tiles, true);
  surfaces->pictures[int(Source::Sprites)] = MakeSurface(scene.sprites, true);
  for (SDL_Surface* picture : surfaces->pictures)
    if (!picture) return false;
  return surfaces->window && surfaces->back && SDL_GetWindowSurface(surfaces->window);
}

bool SdlFrame::DrawFrame(const Scene& scene) {
  for (const Draw& d : scene.frame) {
    SDL_Rect from = {d.sx, d.sy, d.w, d.h};
    SDL_Rect to = {d.dx, d.dy, d.w, d.h};
    if (SDL_BlitSurface(surfaces->pictures[int(d.source)], &from, surfaces->back, &to) != 0) return false;
  }
  SDL_Surface* window = SDL_GetWindowSurface(surfaces->window);
  return window && SDL_BlitSurface(surfaces->back, nullptr, window, nullptr) == 0 &&
         SDL_UpdateWindowSurface(surfaces->window) == 0;
}

}  // namespace classic_frame_bench
