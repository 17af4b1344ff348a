// InitializeDdraw, the flip chain and off-screen surfaces of the classic edition.
#include "classic/display/ddraw_display.h"

#include <windows.h>

#include <cstring>

#include "classic/display/surface_colors.h"
#include "classic/display/surface_handles.h"
#include "classic/program/early_end.h"
#include "classic/program/internal_error.h"
#include "game/core/game_globals.h"
#include "game/files/settings_file_fields.h"

// Null until DirectDrawCreate succeeds and set back to null when it fails; TryOffscreenSurface and
// ShowFrame check it before use.
IDirectDraw* DirectDrawObject = nullptr;

namespace {

// The primary surface is the whole desktop, so the clipper bound to the window keeps copies inside
// it; the back buffer is a separate off-screen surface that ShowFrame copies to the window's
// client corner.
bool InitializeWindowed(HWND window) {
  if (DirectDrawObject->SetCooperativeLevel(window, DDSCL_NORMAL) != DD_OK)
    return ReportInternalError(window, "Set Cooperative Level Failed !");
  DDSURFACEDESC mode = SurfaceDescription(0, 0);
  if (DirectDrawObject->GetDisplayMode(&mode) != DD_OK) return ReportInternalError(window, "GetDisplayMode Failed");
  DDSURFACEDESC primary = SurfaceDescription(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
  IDirectDrawSurface* front = nullptr;
  if (DirectDrawObject->CreateSurface(&primary, &front, nullptr) != DD_OK)
    return ReportInternalError(window, "CreateSurface FrontBuffer Failed!");
  PrimarySurface = AsPicture(front);
  IDirectDrawClipper* clipper = nullptr;
  // From here on, every failure path releases the clipper before showing its box.
  if (DirectDrawObject->CreateClipper(0, &clipper, nullptr) != DD_OK)
    return ReportInternalError(window, "Create Clipper Failed!");
  if (clipper->SetHWnd(0, window) != DD_OK) {
    clipper->Release();
    return ReportInternalError(window, "impossible de définir le handle de fenetre!");
  }
  if (front->SetClipper(clipper) != DD_OK) {
    clipper->Release();
    return ReportInternalError(window, "impossible de configurer le clipper");
  }
  clipper->Release();  // the primary surface keeps it
  // Caps 0 lets DirectDraw choose where the back buffer lives.
  IDirectDrawSurface* backBuffer = TryOffscreenSurface(DirectDrawObject, ScreenWidth, ScreenHeight, 0);
  if (backBuffer == nullptr) return ReportInternalError(window, "CreateSurface lpBackBuffer Failed!");
  BackBufferSurface = AsPicture(backBuffer);
  return true;
}

}  // namespace

// DirectDraw reads dwSize to know the structure's version, so it is set after the zero fill and
// before any use.
DDSURFACEDESC SurfaceDescription(DWORD flags, DWORD caps) {
  DDSURFACEDESC description;
  std::memset(&description, 0, sizeof description);
  description.dwSize = sizeof description;
  description.dwFlags = flags;
  description.ddsCaps.dwCaps = caps;
  return description;
}

IDirectDrawSurface* TryOffscreenSurface(IDirectDraw* directDraw, int width, int height, DWORD caps) {
  DDSURFACEDESC description =
      SurfaceDescription(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, caps | DDSCAPS_OFFSCREENPLAIN);
  description.dwWidth = static_cast<DWORD>(width);
  description.dwHeight = static_cast<DWORD>(height);
  IDirectDrawSurface* surface = nullptr;
  // A null device gives no surface rather than a call through null.
  if (directDraw == nullptr || directDraw->CreateSurface(&description, &surface, nullptr) != DD_OK) return nullptr;
  return surface;
}

bool InitializeDdraw(HWND window) {
  if (DirectDrawCreate(nullptr, &DirectDrawObject, nullptr) != DD_OK) {
    // Left null so later checks treat the device as absent.
    DirectDrawObject = nullptr;
    return ReportInternalError(window, "DirectDrawCreate Failed!");
  }
  // Full screen takes exclusive mode at ScreenWidth by ScreenHeight with 16 bits per pixel, then
  // builds the flip chain.
  if (FullScreenSetting != 0) {
    DirectDrawObject->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN);
    DirectDrawObject->SetDisplayMode(ScreenWidth, ScreenHeight, 16);
    return CreateFlipChain();
  }
  return InitializeWindowed(window);
}

bool CreateFlipChain() {
  // A complex, flippable primary in video memory with exactly one attached back buffer, which Flip
  // in ShowFrame swaps with it.
  DDSURFACEDESC description =
      SurfaceDescription(DDSD_CAPS | DDSD_BACKBUFFERCOUNT,
                         DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX | DDSCAPS_VIDEOMEMORY);
  description.dwBackBufferCount = 1;
  IDirectDrawSurface* primary = nullptr;
  if (DirectDrawObject->CreateSurface(&description, &primary, nullptr) != DD_OK) {
    // The display mode set for full screen is put back before the failure box appears.
    DirectDrawObject->RestoreDisplayMode();
    return ReportInternalError(nullptr, "DIRECTXPRIMARYSURFACE Failed");
  }
  PrimarySurface = AsPicture(primary);
  DDSCAPS caps = {DDSCAPS_BACKBUFFER};
  IDirectDrawSurface* back = nullptr;
  if (primary->GetAttachedSurface(&caps, &back) != DD_OK) return ReportInternalError(nullptr, "NO BACKBUFFER");
  BackBufferSurface = AsPicture(back);
  return true;
}

// The second and third tries replace the caller's caps rather than add to them; for example
// DDSCAPS_VIDEOMEMORY failing becomes non-local video memory, then system memory.
IDirectDrawSurface* CreateOffscreenSurface(int width, int height, DWORD caps) {
  IDirectDrawSurface* surface = TryOffscreenSurface(DirectDrawObject, width, height, caps);
  if (surface == nullptr)
    surface = TryOffscreenSurface(DirectDrawObject, width, height, DDSCAPS_VIDEOMEMORY | DDSCAPS_NONLOCALVIDMEM);
  if (surface == nullptr) surface = TryOffscreenSurface(DirectDrawObject, width, height, DDSCAPS_SYSTEMMEMORY);
  if (surface == nullptr) {
    MessageBoxA(nullptr, "out of video memory", "Program will now terminate", MB_OK);
    EndProgramEarly();
  }
  FillSurface(surface, 0);
  return surface;
}
