// Presents 16- or 32-bit pixel memory through the SDL window surface (no GL context needed).
#include "platform/win32/gdi/gdi_window_present.h"

#include <SDL.h>

#include <vector>

#include "platform/win32/layer_hooks.h"
#include "platform/win32/windows/window_system.h"

namespace platform {
namespace {

void CaptureSurface(SDL_Surface* surface, CapturedFrame* frame) {
  frame->width = surface->w;
  frame->height = surface->h;
  frame->pixels.resize(size_t(surface->w) * size_t(surface->h));
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      Uint32 raw = 0;
      memcpy(&raw, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
      Uint8 r, g, b;
      SDL_GetRGB(raw, surface->format, &r, &g, &b);
      frame->pixels[size_t(y) * size_t(surface->w) + size_t(x)] = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }
  }
  SDL_UnlockSurface(surface);
}

void CapturePicture(const PixelView& picture, CapturedFrame* frame) {
  frame->width = picture.width;
  frame->height = picture.height;
  frame->pixels.resize(size_t(picture.width) * size_t(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    uint32_t* row = &frame->pixels[size_t(y) * size_t(picture.width)];
    ConvertRow(picture.Row(y), picture.bitsPerPixel, reinterpret_cast<uint8_t*>(row), 32, picture.width);
    for (int x = 0; x < picture.width; ++x) row[x] |= 0xFF000000u;
  }
}

// Blackens only what lies around the picture, so a present writes each window pixel once.
void FillBars(SDL_Surface* target, const SDL_Rect& where) {
  const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
  const SDL_Rect bars[] = {{0, 0, target->w, where.y},
                           {0, where.y + where.h, target->w, target->h - where.y - where.h},
                           {0, where.y, where.x, where.h},
                           {where.x + where.w, where.y, target->w - where.x - where.w, where.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(target, &bar, black);
}

// The common case: the window shows the picture at its own size in the layer's 32-bit layout, so the rows
// are converted straight into the window's memory.
bool CanConvertInPlace(const SDL_Surface* target, const SDL_Rect& where, const PixelView& picture) {
  return where.w == picture.width && where.h == picture.height && !SDL_MUSTLOCK(target) &&
         target->format->format == SDL_PIXELFORMAT_RGB888;
}

void ConvertInPlace(SDL_Surface* target, const SDL_Rect& where, const PixelView& picture) {
  uint8_t* origin = static_cast<uint8_t*>(target->pixels) + ptrdiff_t(where.y) * target->pitch + where.x * 4;
  for (int y = 0; y < picture.height; ++y)
    ConvertRow(picture.Row(y), picture.bitsPerPixel, origin + ptrdiff_t(y) * target->pitch, 32, picture.width);
}

// Any other window format or a scaled picture: SDL converts or stretches a 32-bit copy.
bool BlitThroughCopy(SDL_Surface* target, const SDL_Rect& where, const PixelView& picture) {
  static std::vector<uint32_t> xrgb;
  xrgb.resize(size_t(picture.width) * size_t(picture.height));
  for (int y = 0; y < picture.height; ++y)
    ConvertRow(picture.Row(y), picture.bitsPerPixel, reinterpret_cast<uint8_t*>(&xrgb[size_t(y) * picture.width]), 32,
               picture.width);
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(xrgb.data(), picture.width, picture.height, 32,
                                                           picture.width * 4, SDL_PIXELFORMAT_RGB888);
  if (!source) return false;
  SDL_Rect area = where;
  if (where.w == picture.width && where.h == picture.height)
    SDL_BlitSurface(source, nullptr, target, &area);
  else
    SDL_BlitScaled(source, nullptr, target, &area);
  SDL_FreeSurface(source);
  return true;
}

// Writes the picture into the window's surface and shows it; held, when given, is set to where the rows
// went unchanged (the window's own 32-bit layout at the picture's size).
bool Present(HWND window, const PixelView& picture, PixelView* held) {
  if (!IsLiveWindow(window) || !window->sdl || !picture.bits || picture.width <= 0 || picture.height <= 0)
    return false;
  // Whatever the window held is about to be overwritten or dropped with its surface.
  GiveBackHeldPicture(window);
  // The window's native framebuffer; the hint keeps SDL from putting a renderer of its own on the window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* target = SDL_GetWindowSurface(window->sdl);
  if (!target) return false;
  SDL_Rect where = PresentationRect(window);
  // The drawable of a window without a GL context is its window surface.
  if (where.x < 0 || where.y < 0 || where.x + where.w > target->w || where.y + where.h > target->h)
    where = SDL_Rect{0, 0, target->w, target->h};
  FillBars(target, where);
  const bool inPlace = CanConvertInPlace(target, where, picture);
  if (inPlace)
    ConvertInPlace(target, where, picture);
  else if (!BlitThroughCopy(target, where, picture))
    return false;
  if (Hooks().capturePresentedFrames) {
    CapturePicture(picture, &LastRenderedFrame());
    CaptureSurface(target, &LastWindowFrame());
  }
  if (held && inPlace && picture.bitsPerPixel == 32) {
    held->bits = static_cast<uint8_t*>(target->pixels) + ptrdiff_t(where.y) * target->pitch + where.x * 4;
    held->width = picture.width;
    held->height = picture.height;
    held->pitch = target->pitch;
    held->bitsPerPixel = 32;
  } else if (held) {
    held->bits = nullptr;
  }
  return SDL_UpdateWindowSurface(window->sdl) == 0;
}

}  // namespace

bool PresentPixels(HWND window, const PixelView& picture) { return Present(window, picture, nullptr); }

bool PresentAndHold(HWND window, const PixelView& picture, WindowHeldPicture* holder, PixelView* held) {
  *held = PixelView();
  Present(window, picture, held);
  if (!held->bits) return false;
  window->heldPicture = holder;
  return true;
}

}  // namespace platform
