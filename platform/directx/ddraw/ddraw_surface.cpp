// DirectDraw surfaces: creation in a memory budget, reference counts, flip chains, locks, device contexts,
// colour keys, clippers, loss and restore. The blits are in ddraw_blit.cpp.
#include "platform/directx/ddraw/ddraw_surface.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "platform/directx/ddraw/ddraw_clipper.h"
#include "platform/directx/ddraw/ddraw_session.h"
#include "platform/directx/ddraw/ddraw_video_memory.h"
#include "platform/win32/gdi/gdi_window_present.h"

namespace platform {

DDPIXELFORMAT DisplayPixelFormat(int bits) {
  DDPIXELFORMAT pf = DDPIXELFORMAT();
  pf.dwSize = sizeof(DDPIXELFORMAT);
  pf.dwFlags = DDPF_RGB;
  pf.dwRGBBitCount = DWORD(bits);
  pf.dwRBitMask = bits == 16 ? 0xF800 : 0xFF0000;
  pf.dwGBitMask = bits == 16 ? 0x07E0 : 0x00FF00;
  pf.dwBBitMask = bits == 16 ? 0x001F : 0x0000FF;
  return pf;
}

// The budget is checked before allocating. Bytes are counted without row padding while the pitch
// rounds up to 4 bytes: 3 pixels at 16 bits gives 6 bytes and a pitch of 8.
DdrawSurface* DdrawSurface::Create(int width, int height, int bitsPerPixel, DWORD caps) {
  bool video = !(caps & DDSCAPS_SYSTEMMEMORY);
  size_t bytes = size_t(width) * size_t(height) * size_t(bitsPerPixel / 8);
  if (!ReserveSurfaceMemory(video, bytes)) return nullptr;
  int pitch = (width * (bitsPerPixel / 8) + 3) & ~3;
  // A new surface reads as zero; calloc hands out large blocks as fresh pages, zero without a pass.
  SurfaceWords memory(static_cast<uint32_t*>(std::calloc(std::max<size_t>(1, size_t(pitch / 4) * size_t(height)),
                                                         sizeof(uint32_t))));
  // On a failed allocation the reservation is returned, so the budget only counts surfaces that
  // exist.
  if (!memory) {
    ReleaseSurfaceMemory(video, bytes);
    return nullptr;
  }
  return new DdrawSurface(width, height, bitsPerPixel, pitch, caps, video, std::move(memory));
}

DdrawSurface::DdrawSurface(int width, int height, int bitsPerPixel, int pitch, DWORD surfaceCaps, bool video,
                           SurfaceWords pixels)
    : caps(surfaceCaps), videoMemory(video), memory(std::move(pixels)) {
  // view.bits points into memory and has to be refreshed whenever memory changes hands, as in
  // Flip.
  view.bits = reinterpret_cast<uint8_t*>(memory.get());
  view.width = width;
  view.height = height;
  view.pitch = pitch;
  view.bitsPerPixel = bitsPerPixel;
  // Registration lets the exclusive window procedure reach every live surface to mark it lost; the
  // destructor removes it again.
  Session().surfaces.insert(this);
}

DdrawSurface::~DdrawSurface() {
  // The release recomputes the same unpadded byte count that Create reserved.
  ReleaseSurfaceMemory(videoMemory, size_t(view.width) * size_t(view.height) * size_t(view.BytesPerPixel()));
  Session().surfaces.erase(this);
  if (clipper) clipper->Release();
  if (backBuffer) backBuffer->Release();
}

void DdrawSurface::AttachBackBuffer(DdrawSurface* back) {
  backBuffer = back;
  back->caps |= DDSCAPS_BACKBUFFER;
  caps |= DDSCAPS_FRONTBUFFER;
}

void DdrawSurface::MarkLost() {
  // Surfaces in system memory are never lost.
  if (!videoMemory) return;
  lost = true;
  // Garbage instead of the old picture, so a missing reload shows.
  uint32_t noise = 0x9E3779B9u;
  // xorshift steps fill every word, row padding included.
  for (size_t i = 0; i < Words(); ++i) {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    memory[i] = noise;
  }
}

HRESULT DdrawSurface::Restore() {
  // Restoring is refused while in the background. Only the flags are cleared: the pixels stay
  // scrambled until the program draws them again.
  if (Session().InBackground()) return DDERR_WRONGMODE;
  lost = false;
  if (backBuffer) backBuffer->lost = false;
  return DD_OK;
}

HRESULT DdrawSurface::IsLost() { return lost ? DDERR_SURFACELOST : DD_OK; }

HRESULT DdrawSurface::Flip(LPDIRECTDRAWSURFACE, DWORD flags) {
  if (!backBuffer) return DDERR_NOTFLIPPABLE;
  // Checks run in this order: a lost surface comes before a busy one, which comes before pacing.
  if (lost || backBuffer->lost) return DDERR_SURFACELOST;
  if (Busy() || backBuffer->Busy()) return DDERR_SURFACEBUSY;
  DdrawSession& session = Session();
  auto now = VblankClock::now();
  // A flip before the pending tick either waits (DDFLIP_WAIT) or returns DDERR_WASSTILLDRAWING; at
  // 60 Hz, a second flip made 5 ms after the first gets that answer.
  if (now < session.flipPendingUntil) {
    if (!(flags & DDFLIP_WAIT)) {
      // The caller spins on this answer; give the core back while most of the frame is left.
      if (session.flipPendingUntil - now > std::chrono::milliseconds(2))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return DDERR_WASSTILLDRAWING;
    }
    SleepUntil(session.flipPendingUntil);
  }
  // Flipping swaps the two pixel blocks instead of copying them, then points both views at their
  // new memory.
  std::swap(memory, backBuffer->memory);
  view.bits = reinterpret_cast<uint8_t*>(memory.get());
  backBuffer->view.bits = reinterpret_cast<uint8_t*>(backBuffer->memory.get());
  if (session.window) PresentPixels(session.window, view);
  // The next flip is held back until the tick after this present.
  session.flipPendingUntil = NextVerticalBlank(VblankClock::now());
  return DD_OK;
}

void DdrawSurface::Changed() {
  // Only a primary without a back buffer shows its changes here; a flip chain presents in Flip.
  if (!(caps & DDSCAPS_PRIMARYSURFACE) || backBuffer) return;
  DdrawSession& session = Session();
  HWND window = clipper && clipper->Window() ? clipper->Window() : session.window;
  if (!window) return;
  RECT area = {0, 0, view.width, view.height};
  // Windowed, the clipper's client rectangle selects part of the screen-sized primary: a 320x240
  // client at (100,50) shows 320x240 pixels starting at row 50, column 100.
  if (!session.exclusive && clipper) clipper->ClipRect(&area);
  // The part of the screen under the window's client area is what the window shows.
  PixelView shown = view;
  int left = std::max<LONG>(area.left, 0), top = std::max<LONG>(area.top, 0);
  shown.width = std::min<LONG>(area.right, view.width) - left;
  shown.height = std::min<LONG>(area.bottom, view.height) - top;
  // Nothing is shown when the client area lies entirely off the surface.
  if (shown.width <= 0 || shown.height <= 0) return;
  shown.bits = view.Row(top) + left * view.BytesPerPixel();
  PresentPixels(window, shown);
}

HRESULT DdrawSurface::GetAttachedSurface(LPDDSCAPS wanted, LPDIRECTDRAWSURFACE* surface) {
  if (!wanted || !surface) return DDERR_INVALIDPARAMS;
  *surface = nullptr;
  // Every requested cap bit must be present on the back buffer. The AddRef is there because the
  // caller receives its own reference.
  if (!backBuffer || (wanted->dwCaps & backBuffer->caps) != wanted->dwCaps) return DDERR_NOTFOUND;
  backBuffer->AddRef();
  *surface = backBuffer;
  return DD_OK;
}

HRESULT DdrawSurface::GetColorKey(DWORD flags, LPDDCOLORKEY out) {
  // Only source blit keys are supported.
  if (!out || !(flags & DDCKEY_SRCBLT)) return DDERR_INVALIDPARAMS;
  if (!hasKey) return DDERR_NOCOLORKEY;
  *out = key;
  return DD_OK;
}

HRESULT DdrawSurface::SetColorKey(DWORD flags, LPDDCOLORKEY newKey) {
  if (!(flags & DDCKEY_SRCBLT) || (flags & DDCKEY_COLORSPACE)) return DDERR_INVALIDPARAMS;
  // A null key removes the key.
  hasKey = newKey != nullptr;
  if (newKey) key = *newKey;
  return DD_OK;
}

HRESULT DdrawSurface::SetClipper(LPDIRECTDRAWCLIPPER newClipper) {
  DdrawClipper* next = static_cast<DdrawClipper*>(newClipper);
  // AddRef comes before Release, so setting the same clipper again does not free it.
  if (next) next->AddRef();
  if (clipper) clipper->Release();
  clipper = next;
  return DD_OK;
}

HRESULT DdrawSurface::GetSurfaceDesc(LPDDSURFACEDESC desc) {
  if (!desc) return DDERR_INVALIDPARAMS;
  DWORD size = desc->dwSize;
  *desc = DDSURFACEDESC();
  desc->dwSize = size;
  desc->dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT;
  desc->dwWidth = DWORD(view.width);
  desc->dwHeight = DWORD(view.height);
  desc->lPitch = view.pitch;
  // The reported caps add the actual memory placement.
  desc->ddsCaps.dwCaps = caps | (videoMemory ? DDSCAPS_VIDEOMEMORY : DDSCAPS_SYSTEMMEMORY);
  if (backBuffer) {
    desc->dwFlags |= DDSD_BACKBUFFERCOUNT;
    desc->dwBackBufferCount = 1;
  }
  desc->ddpfPixelFormat = DisplayPixelFormat(view.bitsPerPixel);
  if (hasKey) {
    desc->dwFlags |= DDSD_CKSRCBLT;
    desc->ddckCKSrcBlt = key;
  }
  return DD_OK;
}

HRESULT DdrawSurface::Lock(LPRECT rect, LPDDSURFACEDESC desc, DWORD, HANDLE) {
  if (!desc) return DDERR_INVALIDPARAMS;
  if (lost) return DDERR_SURFACELOST;
  if (Busy()) return DDERR_SURFACEBUSY;
  // A null rect locks the whole surface. A rect must be non-empty and lie within the surface, and
  // the pointer given back is its top-left pixel, stepped by the surface's pitch.
  RECT area = rect ? *rect : RECT{0, 0, view.width, view.height};
  if (area.left < 0 || area.top < 0 || area.right > view.width || area.bottom > view.height ||
      area.left >= area.right || area.top >= area.bottom)
    return DDERR_INVALIDRECT;
  GetSurfaceDesc(desc);
  desc->dwFlags |= DDSD_LPSURFACE;
  desc->lpSurface = view.Row(area.top) + area.left * view.BytesPerPixel();
  // While locked, Busy refuses further locks, DCs, blits and flips.
  locked = true;
  return DD_OK;
}

HRESULT DdrawSurface::Unlock(LPVOID) {
  if (!locked) return DDERR_NOTLOCKED;
  locked = false;
  // Unlocking shows what was written through the lock.
  Changed();
  return DD_OK;
}

HRESULT DdrawSurface::GetDC(HDC* out) {
  if (!out) return DDERR_INVALIDPARAMS;
  *out = nullptr;
  if (lost) return DDERR_SURFACELOST;
  // The HDC is the address of the embedded PixelDC; a non-null view marks it as handed out, so
  // only one DC exists at a time.
  if (dc.view.bits) return DDERR_DCALREADYCREATED;
  if (locked) return DDERR_SURFACEBUSY;
  dc.view = view;
  *out = &dc;
  return DD_OK;
}

HRESULT DdrawSurface::ReleaseDC(HDC out) {
  // Only the handle that GetDC gave out is accepted.
  if (out != &dc || !dc.view.bits) return DDERR_NODC;
  dc.view = PixelView();
  Changed();
  return DD_OK;
}

}  // namespace platform
