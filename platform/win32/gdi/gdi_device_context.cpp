// Memory device contexts, bitmaps as GDI objects, and the blits between device contexts over pixel memory.
#include "platform/win32/gdi/gdi_device_context.h"

#include <algorithm>
#include <memory>
#include <set>

#include <wingdi_bitmaps.h>

namespace {

// Registry of every DC made by CreateCompatibleDC. SelectObject and DeleteDC accept only handles
// found here, and each entry is a PixelDC because only CreateCompatibleDC inserts them.
std::set<HDC>& MemoryDCs() {
  static std::set<HDC> dcs;
  return dcs;
}

// Registry of live bitmaps from NewBitmap. SelectObject, DeleteObject and GetObjectA refuse
// handles not found here, so a bitmap that was already deleted is rejected.
std::set<HBITMAP>& Bitmaps() {
  static std::set<HBITMAP> bitmaps;
  return bitmaps;
}

// Caps each side, so the largest bitmap is 16384 x 16384 pixels of 4 bytes, 1 GiB.
const int MaxBitmapSide = 16384;

}  // namespace

namespace platform {

COLORREF PixelDC::SetPixelAt(int x, int y, COLORREF color) {
  // Out-of-range coordinates, and a DC with nothing selected (null bits), give CLR_INVALID without
  // writing.
  if (!view.Contains(x, y)) return CLR_INVALID;
  uint32_t pixel = PixelFromColor(color, view.bitsPerPixel);
  WritePixel(view, x, y, pixel);
  // Returns the colour as it was stored, not as it was asked for. In 16-bit memory RGB(255, 255,
  // 255) is stored as 0xFFFF and read back as RGB(248, 252, 248).
  return ColorFromPixel(pixel, view.bitsPerPixel);
}

COLORREF PixelDC::GetPixelAt(int x, int y) {
  if (!view.Contains(x, y)) return CLR_INVALID;
  return ColorFromPixel(ReadPixel(view, x, y), view.bitsPerPixel);
}

// dynamic_cast yields null for any DC that is not a PixelDC.
PixelDC* AsPixelDC(HDC dc) { return dc ? dynamic_cast<PixelDC*>(dc) : nullptr; }

HBITMAP NewBitmap(int width, int height) {
  if (width <= 0 || height <= 0 || width > MaxBitmapSide || height > MaxBitmapSide) return nullptr;
  auto bitmap = std::make_unique<HBITMAP__>();
  bitmap->width = width;
  bitmap->height = height;
  // The pixels start as zero, which is black. The size_t product cannot overflow within the side
  // limit.
  bitmap->pixels.assign(size_t(width) * size_t(height), 0);
  HBITMAP handle = bitmap.release();
  // Registering the handle is what lets the other GDI calls here accept it.
  Bitmaps().insert(handle);
  return handle;
}

}  // namespace platform

HDC CreateCompatibleDC(HDC) {
  HDC dc = new platform::PixelDC();
  MemoryDCs().insert(dc);
  return dc;
}

HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
  // A window DC, or a DC that was never created here or was already deleted, fails the registry
  // check before any cast.
  platform::PixelDC* memory = MemoryDCs().count(dc) ? platform::AsPixelDC(dc) : nullptr;
  if (!memory || !Bitmaps().count(bitmap)) return nullptr;
  // The first selection returns null. The caller keeps ownership of the bitmap it gets back.
  HBITMAP previous = memory->selected;
  memory->selected = bitmap;
  // The view points into the bitmap's pixel vector, so it stays valid only until DeleteObject,
  // which clears it.
  memory->view = bitmap->View();
  return previous;
}

BOOL DeleteDC(HDC dc) {
  // Erasing from the registry first means a second DeleteDC on the same handle returns FALSE
  // instead of deleting twice. The selected bitmap is not deleted with the DC.
  if (!MemoryDCs().erase(dc)) return FALSE;
  delete dc;
  return TRUE;
}

BOOL DeleteObject(HBITMAP bitmap) {
  if (!Bitmaps().erase(bitmap)) return FALSE;
  // A DC still holding it keeps no dangling view.
  for (HDC dc : MemoryDCs()) {
    // The cast cannot fail for a registry member, so the result is used without a null check.
    platform::PixelDC* memory = platform::AsPixelDC(dc);
    if (memory->selected == bitmap) {
      memory->selected = nullptr;
      memory->view = platform::PixelView();
    }
  }
  // The bitmap is deleted only after every DC that referred to it has been cleared.
  delete bitmap;
  return TRUE;
}

int GetObjectA(HBITMAP bitmap, int size, LPVOID info) {
  // The caller's buffer must hold a whole BITMAP, otherwise 0 is returned and nothing is written.
  if (!Bitmaps().count(bitmap) || !info || size < int(sizeof(BITMAP))) return 0;
  BITMAP result = BITMAP();
  result.bmWidth = bitmap->width;
  result.bmHeight = bitmap->height;
  // Rows have no padding: 4 bytes per pixel times the width.
  result.bmWidthBytes = bitmap->width * 4;
  result.bmPlanes = 1;
  result.bmBitsPixel = 32;
  // bmBits points at the live pixels, valid until DeleteObject on this bitmap.
  result.bmBits = bitmap->pixels.data();
  *static_cast<BITMAP*>(info) = result;
  return int(sizeof(BITMAP));
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop) {
  platform::PixelDC* to = platform::AsPixelDC(dest);
  platform::PixelDC* from = platform::AsPixelDC(source);
  // Both DCs need selected pixel memory, and only SRCCOPY is done.
  if (!to || !from || !to->view.bits || !from->view.bits || rop != SRCCOPY) return FALSE;
  // Zero or negative sizes fail, so mirrored blits are not done.
  if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return FALSE;
  const platform::PixelView& d = to->view;
  const platform::PixelView& s = from->view;
  bool plain = width == sourceWidth && height == sourceHeight;
  // Destination pixels outside either picture are skipped; each maps to the source by nearest neighbour.
  int x0 = std::max(x, 0), x1 = std::min(x + width, d.width);
  int y0 = std::max(y, 0), y1 = std::min(y + height, d.height);
  for (int dy = y0; dy < y1; ++dy) {
    // The source row for dy is sourceY + (dy - y) * sourceHeight / height, computed in 64 bits.
    // Rows that land outside the source are left untouched.
    int sy = sourceY + int(int64_t(dy - y) * sourceHeight / height);
    if (sy < 0 || sy >= s.height) continue;
    // The fast path needs an unscaled blit and a source span lying wholly inside the source row.
    // ConvertRow then gives the same pixels as the per-pixel loop below, one row at a time.
    if (plain && sourceX + (x0 - x) >= 0 && sourceX + (x1 - x) <= s.width) {
      platform::ConvertRow(s.Row(sy) + (sourceX + x0 - x) * s.BytesPerPixel(), s.bitsPerPixel,
                           d.Row(dy) + x0 * d.BytesPerPixel(), d.bitsPerPixel, x1 - x0);
      continue;
    }
    for (int dx = x0; dx < x1; ++dx) {
      // Scaled columns: with width 100 and sourceWidth 50, dx - x = 7 samples sourceX + 3.
      int sx = sourceX + int(int64_t(dx - x) * sourceWidth / width);
      if (sx < 0 || sx >= s.width) continue;
      uint32_t pixel = platform::ReadPixel(s, sx, sy);
      if (s.bitsPerPixel != d.bitsPerPixel)
        pixel = platform::PixelFromColor(platform::ColorFromPixel(pixel, s.bitsPerPixel), d.bitsPerPixel);
      platform::WritePixel(d, dx, dy, pixel);
    }
  }
  return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  // An unscaled StretchBlt with the same size on both sides, so it takes the row-copy path
  // whenever the source span fits.
  return StretchBlt(dest, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}
