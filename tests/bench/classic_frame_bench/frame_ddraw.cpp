// The benchmark frame on the layer: a full-screen pop-up window, DirectDraw in exclusive mode and the
// classic's blits and flip.
#include "tests/bench/classic_frame_bench/frame_ddraw.h"

#include <windows.h>
#include <ddraw.h>

#include <chrono>
#include <cstring>

namespace classic_frame_bench {

// Holds every object the frame owns: the window, the DirectDraw object, the flipping chain and one
// off-screen surface per picture. The pictures are indexed by Source value, which PictureOf maps
// as 0 background, 1 tiles, anything else sprites.
struct LayerFrame::Surfaces {
  HWND window = nullptr;
  LPDIRECTDRAW directDraw = nullptr;
  // back comes from the primary through GetAttachedSurface, yet the destructor still releases it
  // on its own.
  LPDIRECTDRAWSURFACE primary = nullptr, back = nullptr;
  LPDIRECTDRAWSURFACE pictures[3] = {};
};

namespace {

// Passes every message to default handling; Pump dispatches the thread's queue here.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Copies row by row because a locked row spans lPitch bytes, which can exceed the picture's width
// times 2. A 256-wide picture copies 512 bytes per row at each lPitch step. Returns false when the
// lock fails, and Unlock is reached only after a successful lock.
bool FillSurface(LPDIRECTDRAWSURFACE surface, const Picture& picture) {
  DDSURFACEDESC locked = DDSURFACEDESC();
  locked.dwSize = sizeof locked;
  if (surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr) != DD_OK) return false;
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(static_cast<uint8_t*>(locked.lpSurface) + y * locked.lPitch, &picture.pixels[size_t(y) * picture.width],
                size_t(picture.width) * 2);
  return surface->Unlock(nullptr) == DD_OK;
}

// The low and high ends of the colour-key range are both KeyColour, so a DDBLT_KEYSRC blit skips
// exactly that one pixel value. On a failed fill or key the surface is released, so the caller
// gets either a complete surface or nullptr.
LPDIRECTDRAWSURFACE MakeSurface(LPDIRECTDRAW directDraw, const Picture& picture, bool keyed) {
  DDSURFACEDESC desc = DDSURFACEDESC();
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.dwWidth = DWORD(picture.width);
  desc.dwHeight = DWORD(picture.height);
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY;
  LPDIRECTDRAWSURFACE surface = nullptr;
  if (directDraw->CreateSurface(&desc, &surface, nullptr) != DD_OK) return nullptr;
  DDCOLORKEY key = {KeyColour, KeyColour};
  if (!FillSurface(surface, picture) || (keyed && surface->SetColorKey(DDCKEY_SRCBLT, &key) != DD_OK)) {
    surface->Release();
    return nullptr;
  }
  return surface;
}

const Picture& PictureOf(const Scene& scene, int source) {
  if (source == 0) return scene.background;
  return source == 1 ? scene.tiles : scene.sprites;
}

// Lost is kept apart from Failed so the caller can Reacquire and draw the frame again.
FrameResult ResultOf(HRESULT result) {
  if (result == DD_OK) return FrameResult::Drawn;
  return result == DDERR_SURFACELOST ? FrameResult::Lost : FrameResult::Failed;
}

}  // namespace

// Copes with an Open that stopped partway, since each pointer is checked first. Surfaces are
// released before the DirectDraw object that made them, and the window goes last.
LayerFrame::~LayerFrame() {
  if (!surfaces) return;
  for (LPDIRECTDRAWSURFACE picture : surfaces->pictures)
    if (picture) picture->Release();
  if (surfaces->back) surfaces->back->Release();
  if (surfaces->primary) surfaces->primary->Release();
  if (surfaces->directDraw) surfaces->directDraw->Release();
  if (surfaces->window) DestroyWindow(surfaces->window);
  delete surfaces;
}

// Order matters: exclusive mode needs the window, the display mode needs exclusive mode, and the
// flipping chain needs the 800x600 16-bit mode. Any failure returns false and leaves whatever was
// made for the destructor.
bool LayerFrame::Open(const Scene& scene) {
  // cppcheck-suppress publicAllocationError ; each frame object is opened once
  surfaces = new Surfaces;
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.lpszClassName = "classic frame bench";
  RegisterClassA(&windowClass);
  surfaces->window = CreateWindowExA(0, windowClass.lpszClassName, "classic frame bench: DirectDraw",
                                     WS_POPUP | WS_VISIBLE, 0, 0, ScreenWidth, ScreenHeight, nullptr, nullptr,
                                     nullptr, nullptr);
  if (!surfaces->window || DirectDrawCreate(nullptr, &surfaces->directDraw, nullptr) != DD_OK) return false;
  LPDIRECTDRAW dd = surfaces->directDraw;
  if (dd->SetCooperativeLevel(surfaces->window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN) != DD_OK ||
      dd->SetDisplayMode(ScreenWidth, ScreenHeight, 16) != DD_OK)
    return false;
  DDSURFACEDESC desc = DDSURFACEDESC();
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  desc.dwBackBufferCount = 1;
  DDSCAPS backCaps = {DDSCAPS_BACKBUFFER};
  if (dd->CreateSurface(&desc, &surfaces->primary, nullptr) != DD_OK ||
      surfaces->primary->GetAttachedSurface(&backCaps, &surfaces->back) != DD_OK)
    return false;
  // All three are made before any is checked, so the destructor finds and releases each one that
  // succeeded. Only the background is unkeyed.
  for (int source = 0; source < 3; ++source)
    surfaces->pictures[source] = MakeSurface(dd, PictureOf(scene, source), Source(source) != Source::Background);
  for (LPDIRECTDRAWSURFACE picture : surfaces->pictures)
    if (!picture) return false;
  return true;
}

FrameResult LayerFrame::DrawFrame(const Scene& scene) {
  for (const Draw& d : scene.frame) {
    // from and to are the same size, so Blt copies without stretching. A tile at sx 32, sy 16, w
    // 16, h 16 gives from = {32, 16, 48, 32}.
    RECT from = {d.sx, d.sy, d.sx + d.w, d.sy + d.h};
    RECT to = {d.dx, d.dy, d.dx + d.w, d.dy + d.h};
    HRESULT drawn = surfaces->back->Blt(&to, surfaces->pictures[int(d.source)], &from,
                                        d.keyed ? DDBLT_KEYSRC | DDBLT_WAIT : DDBLT_WAIT, nullptr);
    if (drawn != DD_OK) return ResultOf(drawn);
  }
  HRESULT flipped;
  // Flip with no flags returns DDERR_WASSTILLDRAWING while the previous flip is pending, so this
  // spins until the flip is accepted.
  while ((flipped = surfaces->primary->Flip(nullptr, 0)) == DDERR_WASSTILLDRAWING) {
  }
  return ResultOf(flipped);
}

bool LayerFrame::Reacquire(const Scene& scene) {
  // The layer minimised the window when it lost the focus: only in front again does the mode come back.
  ShowWindow(surfaces->window, SW_RESTORE);
  SetForegroundWindow(surfaces->window);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Retries every 10 ms for up to 10 s, pumping messages so the window can regain focus. The
  // pictures are restored only once the primary is back.
  while (surfaces->primary->Restore() != DD_OK) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Pump();
    Sleep(10);
  }
  // A restored surface holds garbage until its picture is put back.
  for (int source = 0; source < 3; ++source)
    if (surfaces->pictures[source]->Restore() != DD_OK || !FillSurface(surfaces->pictures[source], PictureOf(scene, source)))
      return false;
  return true;
}

void LayerFrame::WaitForVerticalBlank() { surfaces->directDraw->WaitForVerticalBlank(DDWAITVB_BLOCKEND, nullptr); }

// Drains all queued messages for the thread, not just this window's, without TranslateMessage.
void LayerFrame::Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

}  // namespace classic_frame_bench
