// Blits between DirectDraw surfaces: colour fills, copies with or without the source colour key,
// nearest-neighbour stretching, and clipping to a clipper's window.
#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <vector>

#include "platform/directx/ddraw/ddraw_clipper.h"
#include "platform/directx/ddraw/ddraw_surface.h"

namespace platform {
namespace {

bool Inside(const RECT& r, const PixelView& v) {
  return r.left >= 0 && r.top >= 0 && r.right <= v.width && r.bottom <= v.height && r.left < r.right &&
         r.top < r.bottom;
}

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

// The 16-bit keyed copy of the classic's frames, eight pixels at a time where SSE2 is: a lane keeps the
// target's pixel when the source value lies in [low, low + span]. Returns how many pixels it copied.
int CopyKeyedRow16Wide(const uint16_t* s, uint16_t* d, int n, uint32_t low, uint32_t span) {
  int x = 0;
#if defined(__SSE2__)
  if (low > 0xFFFF) return 0;  // no 16-bit value is keyed; the plain loop copies them all
  // In 16 bits a value below low wraps past the top of the range, so one saturating compare decides.
  const __m128i low16 = _mm_set1_epi16(int16_t(low));
  const __m128i span16 = _mm_set1_epi16(int16_t(std::min<uint32_t>(span, 0xFFFF - low)));
  const __m128i zero = _mm_setzero_si128();
  for (; x + 8 <= n; x += 8) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    const __m128i keyed = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(source, low16), span16), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                     _mm_or_si128(_mm_and_si128(keyed, target), _mm_andnot_si128(keyed, source)));
  }
#else
  (void)s, (void)d, (void)n, (void)low, (void)span;
#endif
  return x;
}

// Copies one row of n pixels of the same format; keyed pixels (raw value in [low, high]) are skipped.
// An empty range (low above high) keys nothing.
template <typename Pixel>
void CopyRow(const uint8_t* from, uint8_t* to, int n, const DDCOLORKEY* key) {
  const Pixel* s = reinterpret_cast<const Pixel*>(from);
  Pixel* d = reinterpret_cast<Pixel*>(to);
  if (!key || key->dwColorSpaceLowValue > key->dwColorSpaceHighValue) {
    memmove(d, s, size_t(n) * sizeof(Pixel));
    return;
  }
  // One unsigned compare tells a value inside [low, high] from one outside it.
  const uint32_t low = key->dwColorSpaceLowValue, span = key->dwColorSpaceHighValue - low;
  int x = 0;
  if constexpr (sizeof(Pixel) == 2) x = CopyKeyedRow16Wide(s, d, n, low, span);
  for (; x < n; ++x) {
    const Pixel v = s[x];
    if (uint32_t(v) - low > span) d[x] = v;
  }
}

}  // namespace

HRESULT DdrawSurface::BlitFrom(DdrawSurface* source, RECT dest, RECT from, bool keyed, bool clip) {
  if (!source) return DDERR_INVALIDPARAMS;
  if (lost || source->lost) return DDERR_SURFACELOST;
  if (Busy() || source->Busy()) return DDERR_SURFACEBUSY;
  if (!Inside(from, source->view) || dest.left >= dest.right || dest.top >= dest.bottom) return DDERR_INVALIDRECT;
  const DDCOLORKEY* sourceKey = keyed && source->hasKey ? &source->key : nullptr;
  if (source->view.bitsPerPixel != view.bitsPerPixel) return DDERR_INVALIDPIXELFORMAT;

  // The visible part of the destination: the clipper's client area on screen, else the surface itself.
  RECT bounds = {0, 0, view.width, view.height};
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
  if (x0 >= x1 || y0 >= y1) return DD_OK;

  // A blit within one surface reads a copy, so overlapping rectangles come out right.
  std::vector<uint32_t> copy;
  PixelView s = source->view;
  if (source == this) {
    copy.assign(memory.get(), memory.get() + Words());
    s.bits = reinterpret_cast<uint8_t*>(copy.data());
  }
  int bpp = view.BytesPerPixel();
  bool stretched = dw != sw || dh != sh;
  std::vector<uint8_t> row;
  for (LONG y = y0; y < y1; ++y) {
    LONG sy = from.top + (y - dest.top) * sh / dh;
    const uint8_t* sourceRow;
    if (stretched) {
      row.resize(size_t(x1 - x0) * size_t(bpp));
      for (LONG x = x0; x < x1; ++x) {
        LONG sx = from.left + (x - dest.left) * sw / dw;
        memcpy(&row[size_t(x - x0) * size_t(bpp)], s.Row(int(sy)) + sx * bpp, size_t(bpp));
      }
      sourceRow = row.data();
    } else {
      sourceRow = s.Row(int(sy)) + (from.left + x0 - dest.left) * bpp;
    }
    uint8_t* destRow = view.Row(int(y)) + x0 * bpp;
    if (bpp == 2)
      CopyRow<uint16_t>(sourceRow, destRow, int(x1 - x0), sourceKey);
    else
      CopyRow<uint32_t>(sourceRow, destRow, int(x1 - x0), sourceKey);
  }
  Changed();
  return DD_OK;
}

HRESULT DdrawSurface::Blt(LPRECT destRect, LPDIRECTDRAWSURFACE source, LPRECT sourceRect, DWORD flags, LPDDBLTFX fx) {
  RECT dest = destRect ? *destRect : RECT{0, 0, view.width, view.height};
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
  return BlitFrom(from, dest, sourceArea, (flags & DDBLT_KEYSRC) != 0, true);
}

HRESULT DdrawSurface::BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE source, LPRECT sourceRect, DWORD flags) {
  DdrawSurface* from = AsSurface(source);
  if (!from) return DDERR_INVALIDPARAMS;
  if (flags & DDBLTFAST_DESTCOLORKEY) return DDERR_UNSUPPORTED;
  RECT sourceArea = sourceRect ? *sourceRect : RECT{0, 0, from->view.width, from->view.height};
  RECT dest = {LONG(x), LONG(y), LONG(x) + sourceArea.right - sourceArea.left,
               LONG(y) + sourceArea.bottom - sourceArea.top};
  return BlitFrom(from, dest, sourceArea, (flags & DDBLTFAST_SRCCOLORKEY) != 0, false);
}

}  // namespace platform
