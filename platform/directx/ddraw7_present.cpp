// Presenting software surfaces through the SDL window's own framebuffer (no GL context is involved): the
// client picture is converted to XRGB once, then scaled nearest-neighbour into the presentation rectangle.
#include "directx/ddraw7_present.h"

#include <SDL.h>

#include <vector>

#include "directx/ddraw7_surface.h"
#include "win32/layer_hooks.h"
#include "win32/window_system.h"

namespace ddraw7 {
namespace {

// The client picture as 0xAARRGGBB, top row first.
void ConvertArea(const Surface7& surface, const RECT& area, platform::CapturedFrame* frame) {
  const int w = area.right - area.left, h = area.bottom - area.top;
  frame->width = w;
  frame->height = h;
  frame->pixels.assign(size_t(w) * size_t(h), 0xFF000000u);
  const PixelLayout& layout = surface.Layout();
  for (int y = 0; y < h; ++y) {
    const int sy = area.top + y;
    if (sy < 0 || sy >= surface.Height()) continue;
    const uint8_t* row = surface.Pixels() + size_t(sy) * size_t(surface.Pitch());
    uint32_t* out = &frame->pixels[size_t(y) * size_t(w)];
    for (int x = 0; x < w; ++x) {
      const int sx = area.left + x;
      if (sx < 0 || sx >= surface.Width()) continue;
      if (layout.bits == 32) {
        out[x] = 0xFF000000u | (reinterpret_cast<const uint32_t*>(row)[sx] & 0xFFFFFFu);
      } else {
        uint32_t r, g, b, a;
        layout.Unpack(reinterpret_cast<const uint16_t*>(row)[sx], &r, &g, &b, &a);
        out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
      }
    }
  }
}

void ReadWindowSurface(SDL_Surface* target, platform::CapturedFrame* frame) {
  frame->width = target->w;
  frame->height = target->h;
  frame->pixels.resize(size_t(target->w) * size_t(target->h));
  for (int y = 0; y < target->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(target->pixels) + size_t(y) * size_t(target->pitch);
    for (int x = 0; x < target->w; ++x) {
      Uint32 raw = 0;
      SDL_memcpy(&raw, row + size_t(x) * target->format->BytesPerPixel, target->format->BytesPerPixel);
      Uint8 r, g, b;
      SDL_GetRGB(raw, target->format, &r, &g, &b);
      frame->pixels[size_t(y) * size_t(target->w) + size_t(x)] =
          0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
  }
}

}  // namespace

void PresentSurfaceArea(HWND window, const Surface7& surface, const RECT& area) {
  if (!platform::IsLiveWindow(window) || !window->sdl || area.right <= area.left || area.bottom <= area.top) return;
  static platform::CapturedFrame picture;
  ConvertArea(surface, area, &picture);
  const bool capture = platform::Hooks().capturePresentedFrames;
  if (capture) platform::LastRenderedFrame() = picture;

  // The window's native framebuffer; the hint keeps SDL from putting a renderer of its own on the window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* target = SDL_GetWindowSurface(window->sdl);
  if (!target) return;
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                           picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  SDL_Rect shown = platform::PresentationRect(window);
  // The drawable of a window without a GL context is its window surface.
  if (shown.x + shown.w > target->w || shown.y + shown.h > target->h) {
    shown = SDL_Rect{0, 0, target->w, target->h};
  }
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (shown.w == picture.width && shown.h == picture.height) {
    SDL_BlitSurface(source, nullptr, target, &shown);
  } else {
    SDL_BlitScaled(source, nullptr, target, &shown);
  }
  SDL_FreeSurface(source);
  if (capture) ReadWindowSurface(target, &platform::LastWindowFrame());
  SDL_UpdateWindowSurface(window->sdl);
}

}  // namespace ddraw7
