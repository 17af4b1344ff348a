// DrawPicture, DrawBackground and ShowFrame of the classic edition.
#include "classic/display/frame_ops.h"

#include <ddraw.h>

#include "classic/display/ddraw_display.h"
#include "classic/display/surface_handles.h"
#include "classic/display/surface_restore.h"
#include "classic/program/game_window.h"
#include "game/core/game_globals.h"
#include "game/files/settings_file_fields.h"

namespace {
constexpr DrawResult WindowDrawResult = 1;
}

DrawResult DrawPicture(PictureHandle source, PictureHandle target, int sourceX, int sourceY, int destX, int destY,
                       int width, int height, bool keyed) {
  const bool windowed = FullScreenSetting == 0;
  IDirectDrawSurface* from = AsSurface(source);
  IDirectDrawSurface* to = AsSurface(target);
  if (from == nullptr || to == nullptr) return windowed ? WindowDrawResult : DDERR_INVALIDOBJECT;
  if (width <= 0 || height <= 0) return windowed ? WindowDrawResult : DD_OK;
  RECT sourceRect = {sourceX, sourceY, sourceX + width, sourceY + height};
  RECT destRect = {destX, destY, destX + width, destY + height};
  DWORD flags = keyed ? DDBLT_KEYSRC : 0;
  if (windowed) {
    to->Blt(&destRect, from, &sourceRect, flags, nullptr);
    return WindowDrawResult;
  }
  flags |= DDBLT_WAIT;
  for (;;) {
    const HRESULT result = to->Blt(&destRect, from, &sourceRect, flags, nullptr);
    if (result == DDERR_SURFACELOST) RestoreSurfaces(GameWindow);
    if (result != DDERR_WASSTILLDRAWING) return result;
  }
}

void DrawBackground() {
  DrawPicture(BackgroundSurface, BackBufferSurface, 0, 0, 0, 0, ScreenWidth, ScreenHeight, false);
}

void ShowFrame(HWND window) {
  if (FullScreenSetting != 0) {
    IDirectDrawSurface* primary = AsSurface(PrimarySurface);
    if (primary == nullptr) return;
    for (;;) {
      const HRESULT result = primary->Flip(nullptr, 0);
      if (result == DDERR_SURFACELOST) RestoreSurfaces(window);
      if (result != DDERR_WASSTILLDRAWING) return;
    }
  }
  POINT corner = {0, 0};
  ClientToScreen(window, &corner);
  if (DirectDrawObject != nullptr) DirectDrawObject->WaitForVerticalBlank(DDWAITVB_BLOCKEND, nullptr);
  DrawPicture(BackBufferSurface, PrimarySurface, 0, 0, corner.x, corner.y, ScreenWidth, ScreenHeight, false);
}

void ShowFrame() { ShowFrame(GameWindow); }
