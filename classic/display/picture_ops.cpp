// LoadPicture, DrawPicture, DeletePicture and the PNG and BMP paths of a load.
#include "classic/display/picture_ops.h"

#include <pngloader.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "classic/display/ddraw_display.h"
#include "classic/display/surface_handles.h"
#include "classic/display/surface_restore.h"
#include "classic/program/data_path.h"
#include "classic/program/game_window.h"
#include "classic/program/internal_error.h"
#include "game/core/platform_ops.h"
#include "game/files/settings_file_fields.h"

namespace {

// Every windowed DrawPicture returns this, whatever the blit did.
constexpr DrawResult WindowDrawResult = 1;

// The name as the caller gave it when it is a full path, else under the program's "gfx\" folder.
bool FullPictureName(const char* name, char (&full)[ProgramPathSize]) {
  // A name is absolute when it starts with a slash or backslash or has a drive colon second, as in
  // "C:\x.bmp"; "sprites.png" instead becomes DataPath of "gfx\sprites.png".
  const bool absolute = name[0] == '/' || name[0] == '\\' || (name[0] != '\0' && name[1] == ':');
  int length = absolute ? std::snprintf(full, sizeof full, "%s", name)
                        : std::snprintf(full, sizeof full, "%s", DataPath((std::string("gfx\\") + name).c_str()));
  // More than three characters lets SetExtension overwrite the last three; a length at or past the
  // buffer size means snprintf truncated.
  return length > 3 && length < static_cast<int>(sizeof full);
}

// Replaces the last three characters in place, so "pres.bmp" becomes "pres.png"; the caller must
// ensure the name is longer than three.
void SetExtension(char* name, const char* extension) { std::memcpy(name + std::strlen(name) - 3, extension, 3); }

// The caller's own name says which file is being tried. Only DataPath's buffer is written: the game's
// other names may be read-only text.
void MarkCallersName(char* callersName, const char* extension) {
  if (callersName != nullptr && std::strlen(callersName) > 3) SetExtension(callersName, extension);
}

// Tries a bitmap resource of the module by that name, then the file. A width or height of 0 keeps
// the bitmap's own, and the surface is made at the loaded bitmap's actual size, so the copy below
// is one to one.
IDirectDrawSurface* LoadBmpPicture(IDirectDraw* directDraw, const char* name, int width, int height) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, width, height, LR_CREATEDIBSECTION));
  if (bitmap == nullptr)
    bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, name, IMAGE_BITMAP, width, height, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (bitmap == nullptr) {
    // The box text is the name that could not be loaded.
    ReportInternalError(GameWindow, name);
    return nullptr;
  }
  BITMAP info;
  std::memset(&info, 0, sizeof info);
  GetObjectA(bitmap, sizeof info, &info);
  // Video memory only, with no fallback as in CreateOffscreenSurface; on failure the bitmap is
  // freed and no surface returned.
  IDirectDrawSurface* surface = TryOffscreenSurface(directDraw, info.bmWidth, info.bmHeight, DDSCAPS_VIDEOMEMORY);
  if (surface == nullptr) {
    DeleteObject(bitmap);
    return nullptr;
  }
  CopyBitmapToSurface(surface, bitmap, 0, 0, 0, 0);
  DeleteObject(bitmap);
  return surface;
}

}  // namespace

// The PNG try comes first and ignores width and height; only the BMP try uses them.
PictureHandle LoadPicture(void* device, const char* name, int width, int height) {
  if (name == nullptr) return nullptr;
  char* callersName = DataPathBuffer(name);
  MarkCallersName(callersName, "png");
  char full[ProgramPathSize];  // the name that is opened, also for read-only names
  // full is always a separate copy, so the extension can be changed even when name is read-only.
  if (!FullPictureName(name, full)) return nullptr;
  IDirectDraw* directDraw = device != nullptr ? static_cast<IDirectDraw*>(device) : DirectDrawObject;
  SetExtension(full, "png");
  if (IDirectDrawSurface* png = LoadPngPicture(full)) return AsPicture(png);
  MarkCallersName(callersName, "bmp");
  SetExtension(full, "bmp");
  // A failed BMP load gives a null handle.
  return AsPicture(LoadBmpPicture(directDraw, full, width, height));
}

DrawResult DrawPicture(PictureHandle source, PictureHandle target, int sourceX, int sourceY, int destX, int destY,
                       int width, int height, bool keyed) {
  const bool windowed = FullScreenSetting == 0;
  IDirectDrawSurface* from = AsSurface(source);
  IDirectDrawSurface* to = AsSurface(target);
  // Without a source or a target, nothing is drawn: 1 in a window, DDERR_INVALIDOBJECT in full
  // screen.
  if (from == nullptr || to == nullptr) return windowed ? WindowDrawResult : DDERR_INVALIDOBJECT;
  // An empty rectangle copies nothing.
  if (width <= 0 || height <= 0) return windowed ? WindowDrawResult : DD_OK;
  RECT sourceRect = {sourceX, sourceY, sourceX + width, sourceY + height};
  RECT destRect = {destX, destY, destX + width, destY + height};
  DWORD flags = keyed ? DDBLT_KEYSRC : 0;
  if (windowed) {
    to->Blt(&destRect, from, &sourceRect, flags, nullptr);
    return WindowDrawResult;
  }
  // Full screen waits for the blitter and retries while it is still drawing; a lost surface
  // rebuilds the pictures and ends the loop with DDERR_SURFACELOST.
  flags |= DDBLT_WAIT;
  for (;;) {
    const HRESULT result = to->Blt(&destRect, from, &sourceRect, flags, nullptr);
    if (result == DDERR_SURFACELOST) RestoreSurfaces(GameWindow);
    if (result != DDERR_WASSTILLDRAWING) return result;
  }
}

void DeletePicture(PictureHandle picture) {
  // A null handle releases nothing.
  if (IDirectDrawSurface* surface = AsSurface(picture)) surface->Release();
}

IDirectDrawSurface* LoadPngPicture(const char* name) {
  const size_t length = std::strlen(name);
  // The character before the last tells the formats apart: ".png" has 'n' there, ".bmp" has 'm'.
  if (length < 2 || (name[length - 2] != 'n' && name[length - 2] != 'N')) return nullptr;
  // A zero low byte of the loader's result means the image was not read.
  if ((DLL_LoadPNG(name) & 0xFF) == 0) return nullptr;
  return SurfaceFromPng();
}

IDirectDrawSurface* SurfaceFromPng() {
  const int height = DLL_GetImageHeight();
  const int width = DLL_GetImageWidth();
  // The surface takes the loader's image size and comes filled black; when the device context
  // cannot be taken, the image is still freed and the black surface returned.
  IDirectDrawSurface* surface = CreateOffscreenSurface(width, height, DDSCAPS_VIDEOMEMORY);
  HDC dc = nullptr;
  if (surface->GetDC(&dc) == DD_OK) {
    DLL_DrawPNG(dc);
    DLL_FreeImage();
    surface->ReleaseDC(dc);
  } else {
    DLL_FreeImage();
  }
  return surface;
}

HRESULT CopyBitmapToSurface(IDirectDrawSurface* surface, HBITMAP bitmap, int x, int y, int width, int height) {
  if (surface == nullptr || bitmap == nullptr) return E_FAIL;
  surface->Restore();
  HDC bitmapDc = CreateCompatibleDC(nullptr);
  SelectObject(bitmapDc, bitmap);
  BITMAP info;
  std::memset(&info, 0, sizeof info);
  GetObjectA(bitmap, sizeof info, &info);
  // Zero selects the bitmap's full width or height, as LoadBmpPicture's call does.
  if (width == 0) width = info.bmWidth;
  if (height == 0) height = info.bmHeight;
  DDSURFACEDESC description = SurfaceDescription(0, 0);
  surface->GetSurfaceDesc(&description);
  HDC surfaceDc = nullptr;
  const HRESULT result = surface->GetDC(&surfaceDc);
  if (result == DD_OK) {
    // The source rectangle is stretched over the surface's whole size from GetSurfaceDesc.
    StretchBlt(surfaceDc, 0, 0, static_cast<int>(description.dwWidth), static_cast<int>(description.dwHeight),
               bitmapDc, x, y, width, height, SRCCOPY);
    surface->ReleaseDC(surfaceDc);
  }
  // Only the memory DC is deleted; the bitmap stays the caller's to delete.
  DeleteDC(bitmapDc);
  return result;
}
