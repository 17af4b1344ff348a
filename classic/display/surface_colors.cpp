// Pixel values, the colour key and fills; colours are never written as constants, since the surfaces
// take the display's depth.
#include "classic/display/surface_colors.h"

#include <windows.h>

#include <cstring>

#include "classic/display/ddraw_display.h"

// GDI writes the colour at (0, 0) so the driver converts it to the surface's format; a lock then
// reads the raw value, and the old pixel goes back afterwards.
DWORD MatchSurfaceColor(IDirectDrawSurface* surface, COLORREF color) {
  if (surface == nullptr) return static_cast<DWORD>(-1);
  COLORREF saved = 0;
  HDC dc = nullptr;
  if (color != ReadPixelOnly && surface->GetDC(&dc) == DD_OK) {
    saved = GetPixel(dc, 0, 0);
    SetPixel(dc, 0, 0, color);
    surface->ReleaseDC(dc);
  }
  DDSURFACEDESC description = SurfaceDescription(0, 0);
  HRESULT result;
  // Busy-waits while the blitter still uses the surface.
  while ((result = surface->Lock(nullptr, &description, 0, nullptr)) == DDERR_WASSTILLDRAWING) {
  }
  DWORD value = static_cast<DWORD>(-1);
  if (result == DD_OK) {
    // Four bytes are read and cut to the pixel depth: at 16 bits the mask is 0xFFFF, while 32 bits
    // keeps all, since shifting by 32 is undefined.
    std::memcpy(&value, description.lpSurface, sizeof value);
    const DWORD bits = description.ddpfPixelFormat.dwRGBBitCount;
    if (bits < 32) value &= (1u << bits) - 1;
    surface->Unlock(nullptr);
  }
  if (color != ReadPixelOnly && surface->GetDC(&dc) == DD_OK) {
    SetPixel(dc, 0, 0, saved);
    surface->ReleaseDC(dc);
  }
  return value;
}

void SetBlueColorKey(IDirectDrawSurface* surface) {
  if (surface == nullptr) return;
  const DWORD key = MatchSurfaceColor(surface, RGB(0, 0, 255));
  // Equal low and high values key exactly one colour.
  DDCOLORKEY colorKey = {key, key};
  surface->SetColorKey(DDCKEY_SRCBLT, &colorKey);
}

void FillSurface(IDirectDrawSurface* surface, DWORD value) {
  if (surface == nullptr) return;
  DDBLTFX fx;
  std::memset(&fx, 0, sizeof fx);
  fx.dwSize = sizeof fx;
  fx.dwFillColor = value;
  // Null rectangles fill the whole surface.
  surface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

void ClearSurface(IDirectDrawSurface* surface) { FillSurface(surface, 0); }
