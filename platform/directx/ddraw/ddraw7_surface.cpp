// The version-7 software surface: pixel layouts, locks, device contexts, colour keys, fills, blits with
// stretching and source keys, flip chains with their pacing, attached surfaces and lost memory.
#include "platform/directx/ddraw/ddraw7_surface.h"

#include <algorithm>
#include <cstring>

#include "platform/directx/ddraw/ddraw7_present.h"
#include "platform/win32/gdi/gdi_window_present.h"
#include "platform/win32/windows/window_system.h"

namespace ddraw7 {
namespace {

// Counts the set bits by clearing the lowest one each pass, so 0x07E0 gives 6.
int ChannelWidth(uint32_t mask) {
  int n = 0;
  for (; mask; mask &= mask - 1) ++n;
  return n;
}

// A zero mask returns 0 at once, because the loop below would never end on it.
int ChannelShift(uint32_t mask) {
  if (!mask) return 0;
  int n = 0;
  // Counts the zero bits below the lowest set bit, so 0x07E0 gives 5.
  while (!(mask & 1u)) {
    mask >>= 1;
    ++n;
  }
  return n;
}

// One channel of 8 bits cut into a mask, and widened back by shifting left.
uint32_t PackChannel(uint32_t value, uint32_t mask) {
  const int width = ChannelWidth(mask);
  if (!width) return 0;
  // Keeps the top bits of the 8-bit value and moves them into place: 200 into 0xF800 is 200 >> 3 =
  // 25, then 25 << 11 = 0xC800.
  return ((value >> (8 - std::min(width, 8))) << ChannelShift(mask)) & mask;
}

uint32_t UnpackChannel(uint32_t pixel, uint32_t mask, uint32_t absent) {
  const int width = ChannelWidth(mask);
  if (!width) return absent;
  // The reverse of PackChannel, with zeros in the low bits: 0xC800 under 0xF800 gives 25 << 3 =
  // 200, and a full 5-bit channel gives 248, not 255. A mask with no bits yields absent.
  return (((pixel & mask) >> ChannelShift(mask)) << (8 - std::min(width, 8))) & 0xFF;
}

// Any depth other than 32 is read as 16 bits. memcpy reads pixels that may not be aligned.
uint32_t ReadPixel(const uint8_t* row, int x, int bits) {
  if (bits == 32) {
    uint32_t v;
    std::memcpy(&v, row + 4 * x, 4);
    return v;
  }
  uint16_t v;
  std::memcpy(&v, row + 2 * x, 2);
  return v;
}

void WritePixel(uint8_t* row, int x, int bits, uint32_t value) {
  if (bits == 32) {
    std::memcpy(row + 4 * x, &value, 4);
  } else {
    const uint16_t v = uint16_t(value);
    std::memcpy(row + 2 * x, &v, 2);
  }
}

// A null key matches nothing. A range whose low value is above its high value also matches
// nothing.
bool InKey(uint32_t pixel, const DDCOLORKEY* key) {
  return key && pixel >= key->dwColorSpaceLowValue && pixel <= key->dwColorSpaceHighValue;
}

RECT WholeOf(int width, int height) { return RECT{0, 0, width, height}; }

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The overlap of two rectangles; false when they do not overlap.
bool Intersect(RECT* out, const RECT& a, const RECT& b) {
  *out = RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // The rectangle is written even when empty, so callers must check the result before using it.
  return !IsEmpty(*out);
}

// A rectangle that lies wholly inside the given size.
bool Within(const RECT& r, int width, int height) {
  // An empty rectangle is never within, even at the origin.
  return !IsEmpty(r) && r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

// Alpha masks and the z-buffer flag are not compared, so ARGB 8888 and XRGB 8888 count as the same
// and copy byte for byte.
bool SameLayout(const PixelLayout& a, const PixelLayout& b) {
  return a.bits == b.bits && a.red == b.red && a.green == b.green && a.blue == b.blue;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A device context over the surface's pixels; GDI writes go through the one packing of the layout.
class SurfaceDC final : public HDC__ {
 public:
  // The DC keeps a raw pointer and is owned by the surface's dc member, so it cannot outlive its
  // surface.
  explicit SurfaceDC(Surface7* owner) : surface(owner) {}
  COLORREF SetPixelAt(int x, int y, COLORREF colour) override {
    if (!Inside(x, y)) return CLR_INVALID;
    const PixelLayout& layout = surface->Layout();
    uint8_t* row = surface->Pixels() + size_t(y) * size_t(surface->Pitch());
    WritePixel(row, x, layout.bits, layout.Pack(GetRValue(colour), GetGValue(colour), GetBValue(colour), 255));
    // Returns the colour as stored after packing, so white on a 565 surface comes back as RGB(248,
    // 252, 248).
    return GetPixelAt(x, y);
  }
  COLORREF GetPixelAt(int x, int y) override {
    if (!Inside(x, y)) return CLR_INVALID;
    const PixelLayout& layout = surface->Layout();
    uint32_t r, g, b, a;
    layout.Unpack(ReadPixel(surface->Pixels() + size_t(y) * size_t(surface->Pitch()), x, layout.bits), &r, &g, &b, &a);
    return RGB(r, g, b);
  }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < surface->Width() && y < surface->Height(); }
  Surface7* surface;
};

}  // namespace

// ----- layouts

PixelLayout PixelLayout::FromFormat(const DDPIXELFORMAT& format) {
  PixelLayout layout;
  // Any count other than 16 becomes 32 bits.
  layout.bits = format.dwRGBBitCount == 16 ? 16 : 32;
  // A z-buffer is always 16 bits with no colour masks, whatever depth the format gives.
  if (format.dwFlags & DDPF_ZBUFFER) {
    layout.bits = 16;
    layout.red = layout.green = layout.blue = layout.alpha = 0;
    layout.zBuffer = true;
    return layout;
  }
  layout.red = format.dwRBitMask;
  layout.green = format.dwGBitMask;
  layout.blue = format.dwBBitMask;
  // The alpha mask is taken only when the format flags it, so a stray mask without
  // DDPF_ALPHAPIXELS gives a layout with no alpha.
  layout.alpha = (format.dwFlags & DDPF_ALPHAPIXELS) ? format.dwRGBAlphaBitMask : 0;
  return layout;
}

// Only 16 selects RGB 565. Every other depth keeps the default 32-bit XRGB masks.
PixelLayout PixelLayout::Screen(int bits) {
  PixelLayout layout;
  if (bits == 16) {
    layout.bits = 16;
    layout.red = 0xF800;
    layout.green = 0x07E0;
    layout.blue = 0x001F;
  }
  return layout;
}

DDPIXELFORMAT PixelLayout::ToFormat() const {
  DDPIXELFORMAT format = {};
  static_assert(sizeof format == 32, "DDPIXELFORMAT is 32 bytes on Windows");
  format.dwSize = sizeof format;
  format.dwRGBBitCount = DWORD(bits);
  // A z-buffer format carries only its flag, size and bit count, with all masks left zero.
  if (zBuffer) {
    format.dwFlags = DDPF_ZBUFFER;
    return format;
  }
  format.dwFlags = DDPF_RGB | (alpha ? DDPF_ALPHAPIXELS : 0);
  format.dwRBitMask = red;
  format.dwGBitMask = green;
  format.dwBBitMask = blue;
  format.dwRGBAlphaBitMask = alpha;
  return format;
}

// Each channel is masked to its own bits, so the four results can be OR-ed together without
// overlap.
uint32_t PixelLayout::Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) const {
  return PackChannel(r, red) | PackChannel(g, green) | PackChannel(b, blue) | PackChannel(a, alpha);
}

void PixelLayout::Unpack(uint32_t pixel, uint32_t* r, uint32_t* g, uint32_t* b, uint32_t* a) const {
  *r = UnpackChannel(pixel, red, 0);
  *g = UnpackChannel(pixel, green, 0);
  *b = UnpackChannel(pixel, blue, 0);
  *a = UnpackChannel(pixel, alpha, 255);
}

// ----- family

void SurfaceFamily::LoseVideoMemory() {
  // Only surfaces for which IsVideoMemory is true are marked lost. System-memory surfaces and
  // managed textures keep their pixels.
  for (Surface7* s : surfaces) {
    if (s->IsVideoMemory()) s->MarkLost();
  }
}

// ----- surface

Surface7::Surface7(std::shared_ptr<SurfaceFamily> owner, int w, int h, const PixelLayout& pixelLayout, DWORD surfaceCaps,
                   DWORD surfaceCaps2)
    : family(std::move(owner)),
      width(w),
      height(h),
      pitch(((w * (pixelLayout.bits / 8)) + 3) & ~3),
      layout(pixelLayout),
      caps(surfaceCaps),
      caps2(surfaceCaps2),
      pixels(size_t(pitch) * size_t(h)) {
  // Registering here lets LoseVideoMemory reach every live surface. The destructor removes the
  // entry.
  family->surfaces.insert(this);
}

Surface7::~Surface7() {
  // Clears the window's pointer to this surface before the surface goes away. Held pixels are not
  // copied back, since the memory is being freed.
  DropHold();
  family->surfaces.erase(this);
  // Matches the AddRef taken in SetClipper.
  if (clipper) clipper->Release();
  // Each entry in attached is released once here.
  for (Surface7* s : attached) {
    // The implicit back buffer goes with its primary: whoever still holds it holds an empty, lost surface.
    if (s->chainFront == this) s->Orphan();
    // The back buffer is released after Orphan, so a holder that keeps it sees a lost surface of
    // zero size.
    s->Release();
  }
}

// The hold is dropped before the pixels go, and the sizes are zeroed so any whole-surface
// rectangle is empty.
void Surface7::Orphan() {
  DropHold();
  chainFront = nullptr;
  orphaned = true;
  lost = true;
  width = height = pitch = 0;
  // Swapping with an empty vector frees the memory, which clear() would keep.
  std::vector<uint8_t>().swap(pixels);
}

bool Surface7::IsVideoMemory() const {
  // Managed textures are never counted as video memory, even without DDSCAPS_SYSTEMMEMORY.
  if (caps2 & DDSCAPS2_TEXTUREMANAGE) return false;
  return !(caps & DDSCAPS_SYSTEMMEMORY);
}

void Surface7::MarkLost() {
  lost = true;
  // The held picture is dropped, not taken back, since the contents are about to be overwritten
  // anyway.
  DropHold();
  if (orphaned) return;
  // Scrambled, as video memory is after a mode change, so that a picture that is not reloaded shows.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 131u + 7u);
}

// Returns the first z-buffer in attached order.
Surface7* Surface7::DepthSurface() {
  for (Surface7* s : attached) {
    if (s->layout.zBuffer) return s;
  }
  return nullptr;
}

HRESULT Surface7::CheckUsable() {
  // Loss is checked first, so a surface that is both lost and locked reports DDERR_SURFACELOST.
  if (lost) return DDERR_SURFACELOST;
  if (Busy()) return DDERR_SURFACEBUSY;
  return DD_OK;
}

void Surface7::AttachBackBuffer(Surface7* back) {
  // chainFront is what Flip uses to find the back buffer. It also stops DeleteAttachedSurface from
  // removing it.
  back->chainFront = this;
  attached.push_back(back);
}

HRESULT Surface7::AddAttachedSurface(LPDIRECTDRAWSURFACE7 surface) {
  Surface7* other = static_cast<Surface7*>(surface);
  if (!other || other == this) return DDERR_INVALIDPARAMS;
  // A surface already attached is refused, so attached never holds duplicates and each entry
  // carries exactly one AddRef.
  if (std::find(attached.begin(), attached.end(), other) != attached.end()) return DDERR_INVALIDPARAMS;
  other->AddRef();
  attached.push_back(other);
  return DD_OK;
}

// With a surface given, only that entry is removed. With null, every entry except the implicit
// back buffer is removed. Naming the back buffer gives DDERR_NOTFOUND.
HRESULT Surface7::DeleteAttachedSurface(DWORD, LPDIRECTDRAWSURFACE7 surface) {
  Surface7* other = static_cast<Surface7*>(surface);
  for (size_t i = 0; i < attached.size();) {
    Surface7* s = attached[i];
    if ((other && s != other) || s->chainFront == this) {
      ++i;
      continue;
    }
    // The index does not advance after an erase, since the next entry has moved into slot i.
    attached.erase(attached.begin() + long(i));
    s->Release();
    if (other) return DD_OK;
  }
  return other ? DDERR_NOTFOUND : DD_OK;
}

HRESULT Surface7::GetAttachedSurface(LPDDSCAPS2 wanted, LPDIRECTDRAWSURFACE7* surface) {
  if (!wanted || !surface) return DDERR_INVALIDPARAMS;
  *surface = nullptr;
  for (Surface7* s : attached) {
    // The first entry whose caps hold every wanted bit wins. Wanted caps of zero match the first
    // attached surface.
    if ((s->caps & wanted->dwCaps) == wanted->dwCaps) {
      // The caller gets its own reference, as COM getters do.
      s->AddRef();
      *surface = s;
      return DD_OK;
    }
  }
  return DDERR_NOTFOUND;
}

void Surface7::Fill(const RECT& area, uint32_t colour) {
  // Pixels held by a window must come back first. Otherwise a later take-back would paint the old
  // picture over this fill.
  TakeBackPixels();
  // There is no clipping here: area must lie inside the surface, as Blt ensures by clipping first.
  for (LONG y = area.top; y < area.bottom; ++y) {
    uint8_t* row = pixels.data() + size_t(y) * size_t(pitch);
    if (layout.bits == 32) {
      std::fill(reinterpret_cast<uint32_t*>(row) + area.left, reinterpret_cast<uint32_t*>(row) + area.right, colour);
    } else {
      std::fill(reinterpret_cast<uint16_t*>(row) + area.left, reinterpret_cast<uint16_t*>(row) + area.right,
                uint16_t(colour));
    }
  }
}

void Surface7::CopyFrom(const Surface7& source, const RECT& from, const RECT& to, const DDCOLORKEY* key) {
  const int fromW = from.right - from.left, fromH = from.bottom - from.top;
  const int toW = to.right - to.left, toH = to.bottom - to.top;
  source.TakeBackPixels();
  TakeBackPixels();
  const bool sameLayout = SameLayout(source.layout, layout);
  const bool straight = fromW == toW && fromH == toH && sameLayout && !key;
  for (int y = 0; y < toH; ++y) {
    // Nearest-neighbour sampling, with 64 bits against overflow. Stretching 2 rows onto 4 reads
    // source rows 0, 0, 1, 1.
    const int sy = from.top + int(int64_t(y) * fromH / toH);
    const uint8_t* srcRow = source.pixels.data() + size_t(sy) * size_t(source.pitch);
    uint8_t* dstRow = pixels.data() + size_t(to.top + y) * size_t(pitch);
    // memmove also covers overlapping spans within a row when source and destination are the same
    // surface.
    if (straight) {
      const int bytes = layout.bits / 8;
      std::memmove(dstRow + to.left * bytes, srcRow + from.left * bytes, size_t(toW) * size_t(bytes));
      continue;
    }
    for (int x = 0; x < toW; ++x) {
      const int sx = from.left + int(int64_t(x) * fromW / toW);
      uint32_t value = ReadPixel(srcRow, sx, source.layout.bits);
      // The key is tested on the raw source value before conversion. A keyed pixel leaves the
      // destination untouched.
      if (InKey(value, key)) continue;
      if (!sameLayout) {
        uint32_t r, g, b, a;
        source.layout.Unpack(value, &r, &g, &b, &a);
        value = layout.Pack(r, g, b, a);
      }
      WritePixel(dstRow, to.left + x, layout.bits, value);
    }
  }
}

HWND Surface7::ShownWindow(RECT* area) {
  // Only a primary is ever shown.
  if (!(caps & DDSCAPS_PRIMARYSURFACE)) return nullptr;
  HWND window = nullptr;
  // A clipper's window takes priority over the exclusive window.
  if (clipper) clipper->GetHWnd(&window);
  if (!window) window = family->exclusiveWindow;
  RECT client;
  POINT origin = {0, 0};
  if (!window || !GetClientRect(window, &client)) return nullptr;
  // A windowed primary spans the screen, so the area is the client rectangle in screen
  // coordinates. A 640x480 client at (100, 50) gives {100, 50, 740, 530}. Without a clipper the
  // area starts at 0, 0.
  if (clipper) ClientToScreen(window, &origin);
  *area = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  return window;
}

HRESULT Surface7::PresentIfPrimary(const RECT& screenArea) {
  RECT area, shown;
  HWND window = ShownWindow(&area);
  // Changes that miss the shown area present nothing. Otherwise the whole shown area is presented,
  // not just the change.
  if (!window || !Intersect(&shown, area, screenArea)) return DD_OK;
  PresentSurfaceArea(window, *this, area);
  return DD_OK;
}

bool Surface7::ShowCopyInWindow(Surface7& source, const RECT& from, const RECT& to) {
  RECT area;
  // Only a 32-bit destination copied from another surface can be handed to the window.
  HWND window = &source == this || layout.bits != 32 ? nullptr : ShownWindow(&area);
  // The copy must cover exactly the shown area, or the window would show stale pixels around it.
  if (!window || !SameRect(area, to)) return false;
  // If this window already holds this area, the old pixels are discarded unread, since the copy
  // overwrites them all.
  if (holdingWindow != window || !SameRect(heldArea, to)) TakeBackPixels();
  DropHold();  // the copy replaces what was held, whole
  platform::PixelView picture;
  // Four bytes per pixel is right here: Blt only gets this far when both surfaces have the same
  // layout and this one is 32 bits.
  picture.bits = source.Pixels() + size_t(from.top) * size_t(source.pitch) + size_t(from.left) * 4;
  picture.width = to.right - to.left;
  picture.height = to.bottom - to.top;
  picture.pitch = source.pitch;
  picture.bitsPerPixel = 32;
  // On success the window keeps the picture, and this surface's own memory for heldArea stays
  // stale until TakeBackPixels.
  if (platform::PresentAndHold(window, picture, this, &held)) {
    holdingWindow = window;
    heldArea = to;
  } else {
    CopyFrom(source, from, to, nullptr);  // shown, or not showable; this surface keeps its own copy
  }
  // Returns true on both branches, so Blt does no copy or present of its own.
  return true;
}

void Surface7::TakeBackPixels() const {
  if (!holdingWindow) return;
  // Logically const: the picture stays the same, only where it sits changes.
  uint8_t* own = const_cast<uint8_t*>(pixels.data());
  // Held pixels are always 32 bits, as ShowCopyInWindow only holds 32-bit copies.
  const size_t rowBytes = size_t(heldArea.right - heldArea.left) * 4;
  for (int y = 0; y < held.height; ++y)
    std::memcpy(own + size_t(heldArea.top + y) * size_t(pitch) + size_t(heldArea.left) * 4, held.Row(y), rowBytes);
  // Called from Pixels(), so every reader and writer of the memory sees the picture the window
  // holds.
  const_cast<Surface7*>(this)->DropHold();
}

void Surface7::DropHold() {
  if (!holdingWindow) return;
  // The window's pointer is cleared only if the window still exists and still names this surface,
  // so a newer holder is left alone.
  if (platform::IsLiveWindow(holdingWindow) && holdingWindow->heldPicture == this) holdingWindow->heldPicture = nullptr;
  holdingWindow = nullptr;
}

HRESULT Surface7::Blt(LPRECT destRect, LPDIRECTDRAWSURFACE7 sourceSurface, LPRECT sourceRect, DWORD flags,
                      LPDDBLTFX fx) {
  if (HRESULT hr = CheckUsable(); hr != DD_OK) return hr;
  // A null destination means the whole surface.
  RECT to = destRect ? *destRect : WholeOf(width, height);
  if (flags & DDBLT_COLORFILL) {
    if (!fx) return DDERR_INVALIDPARAMS;
    RECT clipped;
    // The fill is clipped to the surface. A fill wholly outside succeeds with no change.
    if (!Intersect(&clipped, to, WholeOf(width, height))) return DD_OK;
    Fill(clipped, fx->dwFillColor);
    return PresentIfPrimary(clipped);
  }
  Surface7* source = static_cast<Surface7*>(sourceSurface);
  if (!source) return DDERR_INVALIDPARAMS;
  if (source->lost) return DDERR_SURFACELOST;
  if (source->Busy()) return DDERR_SURFACEBUSY;
  RECT from = sourceRect ? *sourceRect : WholeOf(source->width, source->height);
  // The source rectangle must lie inside the source, while the destination may reach past this
  // surface and is clipped below.
  if (IsEmpty(to) || !Within(from, source->width, source->height)) return DDERR_INVALIDPARAMS;
  // The destination is clipped; the source part that lands outside is dropped in proportion.
  RECT clipped;
  if (!Intersect(&clipped, to, WholeOf(width, height))) return DD_OK;
  const int64_t fw = from.right - from.left, fh = from.bottom - from.top;
  const int64_t tw = to.right - to.left, th = to.bottom - to.top;
  // The source shrinks in proportion to the clipping. With from 0..100 onto -50..150, clipping to
  // 0..100 gives a source of 25..75.
  RECT fromClipped = {LONG(from.left + (clipped.left - to.left) * fw / tw), LONG(from.top + (clipped.top - to.top) * fh / th),
                      LONG(from.left + (clipped.right - to.left) * fw / tw),
                      LONG(from.top + (clipped.bottom - to.top) * fh / th)};
  // Rounding can leave no source pixels for a sliver of destination, and then nothing is copied.
  if (IsEmpty(fromClipped)) return DD_OK;
  // The key applies only when the flag is set and the source has a key.
  const DDCOLORKEY* key = (flags & DDBLT_KEYSRC) ? source->SourceKey() : nullptr;
  const bool straight = !key && SameLayout(source->layout, layout) &&
                        fromClipped.right - fromClipped.left == clipped.right - clipped.left &&
                        fromClipped.bottom - fromClipped.top == clipped.bottom - clipped.top;
  // If the window took the copy, there is nothing left to write or present.
  if (straight && ShowCopyInWindow(*source, fromClipped, clipped)) return DD_OK;
  CopyFrom(*source, fromClipped, clipped, key);
  return PresentIfPrimary(clipped);
}

HRESULT Surface7::BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 sourceSurface, LPRECT sourceRect, DWORD flags) {
  if (HRESULT hr = CheckUsable(); hr != DD_OK) return hr;
  Surface7* source = static_cast<Surface7*>(sourceSurface);
  if (!source) return DDERR_INVALIDPARAMS;
  if (source->lost) return DDERR_SURFACELOST;
  if (source->Busy()) return DDERR_SURFACEBUSY;
  RECT from = sourceRect ? *sourceRect : WholeOf(source->width, source->height);
  if (!Within(from, source->width, source->height)) return DDERR_INVALIDPARAMS;
  // No clipping here: the whole rectangle must fit, as with a real fast blit.
  const int64_t right = int64_t(x) + (from.right - from.left), bottom = int64_t(y) + (from.bottom - from.top);
  if (right > width || bottom > height) return DDERR_INVALIDPARAMS;
  const RECT to = {LONG(x), LONG(y), LONG(right), LONG(bottom)};
  CopyFrom(*source, from, to, (flags & DDBLTFAST_SRCCOLORKEY) ? source->SourceKey() : nullptr);
  return PresentIfPrimary(to);
}

HRESULT Surface7::Flip(LPDIRECTDRAWSURFACE7, DWORD flags) {
  Surface7* back = nullptr;
  for (Surface7* s : attached) {
    // The last attached back buffer is the one flipped.
    if (s->chainFront == this) back = s;
  }
  if (!back) return DDERR_NOTFLIPPABLE;
  if (lost || back->lost) return DDERR_SURFACELOST;
  if (Busy() || back->Busy()) return DDERR_SURFACEBUSY;
  // One flip per vertical blank: a flip while the last one is pending waits for it, or reports it.
  if (platform::VblankClock::now() < flipPendingUntil) {
    if (!(flags & DDFLIP_WAIT)) return DDERR_WASSTILLDRAWING;
    platform::SleepUntil(flipPendingUntil);
  }
  flipPendingUntil = platform::NextVerticalBlank(platform::VblankClock::now());
  // Both buffers take back their held pixels before the swap, so each picture moves with its
  // memory.
  TakeBackPixels();
  back->TakeBackPixels();
  // Swapping the vectors exchanges the contents without copying. The two surfaces keep their own
  // sizes and layouts.
  pixels.swap(back->pixels);
  return PresentIfPrimary(WholeOf(width, height));
}

HRESULT Surface7::GetDC(HDC* result) {
  if (!result) return DDERR_INVALIDPARAMS;
  *result = nullptr;
  if (lost) return DDERR_SURFACELOST;
  // Only one DC may be out at a time, and never while the surface is locked.
  if (dcOut) return DDERR_DCALREADYCREATED;
  if (locked) return DDERR_SURFACEBUSY;
  if (layout.zBuffer) return DDERR_UNSUPPORTED;
  // The DC is created once and reused for every later GetDC.
  if (!dc) dc = std::make_unique<SurfaceDC>(this);
  dcOut = true;
  *result = dc.get();
  return DD_OK;
}

HRESULT Surface7::ReleaseDC(HDC given) {
  // Only the DC handed out by GetDC is accepted.
  if (!dcOut || given != dc.get()) return DDERR_NODC;
  dcOut = false;
  return PresentIfPrimary(WholeOf(width, height));
}

HRESULT Surface7::GetSurfaceDesc(LPDDSURFACEDESC2 desc) {
  if (!desc) return DDERR_INVALIDPARAMS;
  // The caller's dwSize is kept across the reset of the rest of the structure.
  const DWORD size = desc->dwSize;
  *desc = DDSURFACEDESC2();
  desc->dwSize = size;
  desc->dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT;
  desc->dwWidth = DWORD(width);
  desc->dwHeight = DWORD(height);
  desc->lPitch = pitch;
  desc->ddpfPixelFormat = layout.ToFormat();
  desc->ddsCaps.dwCaps = caps;
  desc->ddsCaps.dwCaps2 = caps2;
  if (hasSourceKey) {
    desc->dwFlags |= DDSD_CKSRCBLT;
    desc->ddckCKSrcBlt = sourceKey;
  }
  return DD_OK;
}

HRESULT Surface7::IsLost() { return lost ? DDERR_SURFACELOST : DD_OK; }

HRESULT Surface7::Lock(LPRECT rect, LPDDSURFACEDESC2 desc, DWORD, HANDLE) {
  if (!desc) return DDERR_INVALIDPARAMS;
  if (HRESULT hr = CheckUsable(); hr != DD_OK) return hr;
  // The description is filled before the rectangle is checked, so a bad rectangle still leaves
  // desc overwritten.
  GetSurfaceDesc(desc);
  // Pixels() takes back any held picture, so the caller locks the current pixels.
  uint8_t* start = Pixels();
  if (rect) {
    if (!Within(*rect, width, height)) return DDERR_INVALIDPARAMS;
    start += size_t(rect->top) * size_t(pitch) + size_t(rect->left) * size_t(layout.bits / 8);
  }
  desc->dwFlags |= DDSD_LPSURFACE;
  desc->lpSurface = start;
  // Only one flag is kept, so a second Lock is refused as busy. One Unlock ends the lock.
  locked = true;
  return DD_OK;
}

HRESULT Surface7::Unlock(LPRECT) {
  if (!locked) return DDERR_NOTLOCKED;
  locked = false;
  return PresentIfPrimary(WholeOf(width, height));
}

HRESULT Surface7::Restore() {
  if (!lost) return DD_OK;
  // Restoring clears the loss only. The pixels stay scrambled until the caller reloads them. It
  // fails while exclusive mode is lost, and always for an orphan.
  if (family->modeLost || orphaned) return DDERR_WRONGMODE;
  lost = false;
  return DD_OK;
}

HRESULT Surface7::SetClipper(LPDIRECTDRAWCLIPPER newClipper) {
  // AddRef comes before Release, so setting the same clipper again keeps it alive.
  if (newClipper) newClipper->AddRef();
  if (clipper) clipper->Release();
  clipper = newClipper;
  return DD_OK;
}

HRESULT Surface7::SetColorKey(DWORD flags, LPDDCOLORKEY key) {
  // Only source blit keys are kept. A null key turns keying off.
  if (!(flags & DDCKEY_SRCBLT)) return DDERR_UNSUPPORTED;
  hasSourceKey = key != nullptr;
  if (key) sourceKey = *key;
  return DD_OK;
}

}  // namespace ddraw7
