// DrawBackground and ShowFrame of the classic edition: every frame starts from the background and ends
// with a flip or a copy into the window.
#include "classic/display/frame_ops.h"

#include <ddraw.h>

#include "classic/display/ddraw_display.h"
#include "classic/display/surface_handles.h"
#include "classic/display/surface_restore.h"
#include "classic/program/game_window.h"
#include "game/core/game_globals.h"
#include "game/files/settings_file_fields.h"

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
