// Blits between DirectDraw surfaces: colour fills, copies with or without the source colour key,
// nearest-neighbour stretching, and clipping to a clipper's window.
#include <string.h>

#include <algorithm>

#include "directx/ddraw_clipper.h"
#include "directx/ddraw_surface.h"

namespace platform {
namespace {

// True only for a non-empty rectangle entirely inside the view.
bool Inside(const RECT& r, const PixelView& v) {
  return r.left >= 0 && r.top >= 0 && r.right <= v.width && r.bottom <= v.height && r.left < r.right &&
         r.top < r.bottom;
}

// Callers have already checked the rectangle; at 16 bits only the low half of the value is
// written.
void Fill(const PixelView& v, const RECT& r, uint32_t value) {
  for (LONG y = r.top; y < r.bottom; ++y) {
    if (v.bitsPerPixel == 16) {
      uint16_t* row = reinterpret_cast<uint16_t*>(v.Row(y));
      std::fill(row + r.left, row + r.right, uint16_t(value));
    } else {
      uint32_t* row = reinterpret_cast<uint32_t*>(v.Row(y));
      std::fill(row + r.left, row + r.right, value);
    }
  }
}

// Copies one row of n pixels of the same format; keyed pixels (raw value in [low, high]) are skipped.
// An empty range (low above high) keys nothing.
template <typename Pixel>
void CopyRow(const uint8_t* from, uint8_t* to, int n, const DDCOLORKEY* key) {
  const Pixel* s = reinterpret_cast<const Pixel*>(from);
  Pixel* d = reinterpret_cast<Pixel*>(to);
  // With no key, or an empty range, the whole row is moved at once; memmove tolerates overlap.
  if (!key || key->dwColorSpaceLowValue > key->dwColorSpaceHighValue) {
    memmove(d, s, size_t(n) * sizeof(Pixel));
    return;
  }
  // One unsigned compare tells a value inside [low, high] from one outside it.
  const uint32_t low = key->dwColorSpaceLowValue, span = key->dwColorSpaceHighValue - low;
  for (int x = 0; x < n; ++x) {
    const Pixel v = s[x];
    // With low 10 and high 20, the span is 10. A value of 15 gives 5, which is keyed and keeps the
    // destination pixel; 5 wraps to a huge number and 25 gives 15, so both are copied.
    d[x] = uint32_t(v) - low > span ? v : d[x];
  }
}

}  // namespace

HRESULT DdrawSurface::BlitFrom(DdrawSurface* source, RECT dest, RECT from, bool keyed, bool clip) {
  if (!source) return DDERR_INVALIDPARAMS;
  if (lost || source->lost) return DDERR_SURFACELOST;
  if (Busy() || source->Busy()) return DDERR_SURFACEBUSY;
  // Source rectangles are never clipped and must lie inside the source.
  if (!Inside(from, source->view) || dest.left >= dest.right || dest.top >= dest.bottom) return DDERR_INVALIDRECT;
  const DDCOLORKEY* sourceKey = keyed && source->hasKey ? &source->key : nullptr;
  // No conversion between depths: both surfaces must share one format.
  if (source->view.bitsPerPixel != view.bitsPerPixel) return DDERR_INVALIDPIXELFORMAT;

  // The visible part of the destination: the clipper's client area on screen, else the surface itself.
  RECT bounds = {0, 0, view.width, view.height};
  // The clipper's rectangle is in screen coordinates and narrows the destination directly. When it
  // has no live window, the whole surface bounds the blit.
  if (clip && clipper) {
    RECT window;
    if (clipper->ClipRect(&window)) {
      bounds.left = std::max(bounds.left, window.left);
      bounds.top = std::max(bounds.top, window.top);
      bounds.right = std::min(bounds.right, window.right);
      bounds.bottom = std::min(bounds.bottom, window.bottom);
    }
  } else if (!Inside(dest, view)) {
    return DDERR_INVALIDRECT;
  }
  LONG dw = dest.right - dest.left, dh = dest.bottom - dest.top;
  LONG sw = from.right - from.left, sh = from.bottom - from.top;
  LONG x0 = std::max(dest.left, bounds.left), x1 = std::min(dest.right, bounds.right);
  LONG y0 = std::max(dest.top, bounds.top), y1 = std::min(dest.bottom, bounds.bottom);
  // A blit clipped away entirely succeeds, draws nothing and shows nothing.
  if (x0 >= x1 || y0 >= y1) return DD_OK;

  // A blit within one surface reads a copy, so overlapping rectangles come out right.
  std::vector<uint32_t> copy;
  PixelView s = source->view;
  // A copy is taken only when the source and destination are the same surface.
  if (source == this) {
    copy.assign(memory.begin(), memory.end());
    s.bits = reinterpret_cast<uint8_t*>(copy.data());
  }
  int bpp = view.BytesPerPixel();
  bool stretched = dw != sw || dh != sh;
  std::vector<uint8_t> row;
  for (LONG y = y0; y < y1; ++y) {
    // Nearest-neighbour sampling: a destination 4 rows high from 2 source rows reads rows 0,0,1,1;
    // a destination 2 rows high from 4 reads rows 0 and 2.
    LONG sy = from.top + (y - dest.top) * sh / dh;
    const uint8_t* sourceRow;
    // Stretched rows are gathered into a temporary row first, so the keyed copy below works the
    // same in both cases.
    if (stretched) {
      row.resize(size_t(x1 - x0) * size_t(bpp));
      for (LONG x = x0; x < x1; ++x) {
        LONG sx = from.left + (x - dest.left) * sw / dw;
        memcpy(&row[size_t(x - x0) * size_t(bpp)], s.Row(int(sy)) + sx * bpp, size_t(bpp));
      }
      sourceRow = row.data();
    } else {
      // When clipped, the source start moves by the same amount the destination was trimmed.
      sourceRow = s.Row(int(sy)) + (from.left + x0 - dest.left) * bpp;
    }
    uint8_t* destRow = view.Row(int(y)) + x0 * bpp;
    if (bpp == 2)
      CopyRow<uint16_t>(sourceRow, destRow, int(x1 - x0), sourceKey);
    else
      CopyRow<uint32_t>(sourceRow, destRow, int(x1 - x0), sourceKey);
  }
  // Changed runs once, after all the rows are written.
  Changed();
  return DD_OK;
}

HRESULT DdrawSurface::Blt(LPRECT destRect, LPDIRECTDRAWSURFACE source, LPRECT sourceRect, DWORD flags, LPDDBLTFX fx) {
  RECT dest = destRect ? *destRect : RECT{0, 0, view.width, view.height};
  // Colour fills ignore the clipper: the rectangle must already lie inside the surface. At 16
  // bits, 0x12345678 fills with 0x5678.
  if (flags & DDBLT_COLORFILL) {
    if (!fx) return DDERR_INVALIDPARAMS;
    if (lost) return DDERR_SURFACELOST;
    if (Busy()) return DDERR_SURFACEBUSY;
    if (!Inside(dest, view)) return DDERR_INVALIDRECT;
    uint32_t mask = view.bitsPerPixel == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    Fill(view, dest, fx->dwFillColor & mask);
    Changed();
    return DD_OK;
  }
  DdrawSurface* from = AsSurface(source);
  if (!from) return DDERR_INVALIDPARAMS;
  RECT sourceArea = sourceRect ? *sourceRect : RECT{0, 0, from->view.width, from->view.height};
  // Blt always clips, so its destination may extend past the surface when a clipper is set.
  return BlitFrom(from, dest, sourceArea, (flags & DDBLT_KEYSRC) != 0, true);
}

HRESULT DdrawSurface::BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE source, LPRECT sourceRect, DWORD flags) {
  DdrawSurface* from = AsSurface(source);
  if (!from) return DDERR_INVALIDPARAMS;
  // Destination colour keys are refused.
  if (flags & DDBLTFAST_DESTCOLORKEY) return DDERR_UNSUPPORTED;
  RECT sourceArea = sourceRect ? *sourceRect : RECT{0, 0, from->view.width, from->view.height};
  // The destination takes the source's size, so BltFast never stretches. It is never clipped
  // either, so the whole rectangle must fit.
  RECT dest = {LONG(x), LONG(y), LONG(x) + sourceArea.right - sourceArea.left,
               LONG(y) + sourceArea.bottom - sourceArea.top};
  return BlitFrom(from, dest, sourceArea, (flags & DDBLTFAST_SRCCOLORKEY) != 0, false);
}

}  // namespace platform
