// Presents 16- or 32-bit pixel memory through the SDL window surface (no GL context needed).
#include "win32/gdi_window_present.h"

#include <SDL.h>

#include <vector>

#include "win32/layer_hooks.h"
#include "win32/window_system.h"

namespace platform {
namespace {

// Copies the window surface as the user sees it into frame as 0xAARRGGBB with alpha 255.
void CaptureSurface(SDL_Surface* surface, CapturedFrame* frame) {
  frame->width = surface->w;
  frame->height = surface->h;
  frame->pixels.resize(size_t(surface->w) * size_t(surface->h));
  // The lock makes surface->pixels usable for surfaces that need locking.
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      Uint32 raw = 0;
      // Copies only the surface format's byte count into a zeroed word. SDL_GetRGB then decodes it
      // whatever the window's pixel format is.
      memcpy(&raw, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
      Uint8 r, g, b;
      SDL_GetRGB(raw, surface->format, &r, &g, &b);
      frame->pixels[size_t(y) * size_t(surface->w) + size_t(x)] = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }
  }
  SDL_UnlockSurface(surface);
}

}  // namespace

bool PresentPixels(HWND window, const PixelView& picture) {
  if (!IsLiveWindow(window) || !window->sdl || !picture.bits || picture.width <= 0 || picture.height <= 0)
    return false;
  // Kept across calls, so its storage is reused between presents and grows only when a picture is
  // larger than any before it.
  static std::vector<uint32_t> xrgb;
  xrgb.resize(size_t(picture.width) * size_t(picture.height));
  for (int y = 0; y < picture.height; ++y)
    ConvertRow(picture.Row(y), picture.bitsPerPixel, reinterpret_cast<uint8_t*>(&xrgb[size_t(y) * picture.width]), 32,
               picture.width);
  // The SDL surface wraps xrgb without copying it, so xrgb must stay unchanged until the blit
  // below is done.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(xrgb.data(), picture.width, picture.height, 32,
                                                           picture.width * 4, SDL_PIXELFORMAT_RGB888);
  // The window's native framebuffer; the hint keeps SDL from putting a renderer of its own on the window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* target = SDL_GetWindowSurface(window->sdl);
  // Frees the wrapper if only the window surface is missing, so no surface is left behind on
  // failure.
  if (!source || !target) {
    if (source) SDL_FreeSurface(source);
    return false;
  }
  SDL_Rect where = PresentationRect(window);
  // The drawable of a window without a GL context is its window surface.
  if (where.x + where.w > target->w || where.y + where.h > target->h) where = SDL_Rect{0, 0, target->w, target->h};
  // Blackens the whole window first, so the area outside a letterboxed picture is black.
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  // An equal size is blitted as is. Any other size is stretched by SDL into the rectangle.
  if (where.w == picture.width && where.h == picture.height)
    SDL_BlitSurface(source, nullptr, target, &where);
  else
    SDL_BlitScaled(source, nullptr, target, &where);
  SDL_FreeSurface(source);
  if (Hooks().capturePresentedFrames) {
    CapturedFrame& rendered = LastRenderedFrame();
    rendered.width = picture.width;
    rendered.height = picture.height;
    rendered.pixels.resize(xrgb.size());
    // The rendered capture reuses the converted rows and sets alpha 255, so it shows the picture
    // before any scaling.
    for (size_t i = 0; i < xrgb.size(); ++i) rendered.pixels[i] = 0xFF000000u | xrgb[i];
    CaptureSurface(target, &LastWindowFrame());
  }
  // True only when SDL reports that the window update succeeded.
  return SDL_UpdateWindowSurface(window->sdl) == 0;
}

}  // namespace platform
