// The version-7 software surface: pixel memory in one of the formats the Direct3D back end uses (XRGB 8888,
// RGB 565 for the screen; ARGB 8888, ARGB 4444, RGB 555 for textures; a 16-bit z-buffer), and the state
// that DirectDraw shares with its surfaces (exclusive window, loss of video memory).
#pragma once
#include <stdint.h>

#include <memory>
#include <set>
#include <vector>

#include <ddraw7.h>

#include "platform/directx/com_object.h"
#include "platform/directx/ddraw/ddraw_vblank.h"
#include "platform/win32/gdi/gdi_pixels.h"
#include "platform/win32/windows/window_system.h"

namespace ddraw7 {

class Surface7;

// Shared by a DirectDraw object and every surface it made, so that a surface outliving its object stays safe.
struct SurfaceFamily {
  std::set<Surface7*> surfaces;
  HWND exclusiveWindow = nullptr;  // set while the object holds exclusive mode
  bool modeLost = false;           // exclusive mode was lost and not yet regained
  int screenBits = 32;             // depth of surfaces made without a pixel format
  int screenWidth = 0, screenHeight = 0;

  // Marks every video-memory surface lost and scrambles it, so that a missing reload shows.
  void LoseVideoMemory();
};

// A channel layout: bit count and masks; alpha mask 0 means no alpha.
struct PixelLayout {
  int bits = 32;
  uint32_t red = 0x00FF0000, green = 0x0000FF00, blue = 0x000000FF, alpha = 0;
  bool zBuffer = false;

  static PixelLayout FromFormat(const DDPIXELFORMAT& format);
  static PixelLayout Screen(int bits);
  DDPIXELFORMAT ToFormat() const;
  // 8-bit channels to a raw pixel, each channel cut to its width; and back, widened by shifting left.
  uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) const;
  void Unpack(uint32_t pixel, uint32_t* r, uint32_t* g, uint32_t* b, uint32_t* a) const;
};

class Surface7 final : public platform::ComObject<Surface7, IDirectDrawSurface7>, private platform::WindowHeldPicture {
 public:
  Surface7(std::shared_ptr<SurfaceFamily> family, int width, int height, const PixelLayout& layout, DWORD caps,
           DWORD caps2);
  Surface7(const Surface7&) = delete;
  Surface7& operator=(const Surface7&) = delete;

  HRESULT AddAttachedSurface(LPDIRECTDRAWSURFACE7 surface) override;
  HRESULT Blt(LPRECT destRect, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD flags, LPDDBLTFX fx) override;
  HRESULT BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD flags) override;
  HRESULT DeleteAttachedSurface(DWORD flags, LPDIRECTDRAWSURFACE7 surface) override;
  HRESULT Flip(LPDIRECTDRAWSURFACE7 target, DWORD flags) override;
  HRESULT GetAttachedSurface(LPDDSCAPS2 caps, LPDIRECTDRAWSURFACE7* surface) override;
  HRESULT GetDC(HDC* dc) override;
  HRESULT GetSurfaceDesc(LPDDSURFACEDESC2 desc) override;
  HRESULT IsLost() override;
  HRESULT Lock(LPRECT rect, LPDDSURFACEDESC2 desc, DWORD flags, HANDLE event) override;
  HRESULT ReleaseDC(HDC dc) override;
  HRESULT Restore() override;
  HRESULT SetClipper(LPDIRECTDRAWCLIPPER clipper) override;
  HRESULT SetColorKey(DWORD flags, LPDDCOLORKEY key) override;
  HRESULT Unlock(LPRECT rect) override;

  int Width() const { return width; }
  int Height() const { return height; }
  int Pitch() const { return pitch; }
  const PixelLayout& Layout() const { return layout; }
  DWORD Caps() const { return caps; }
  uint8_t* Pixels() {
    TakeBackPixels();
    return pixels.data();
  }
  const uint8_t* Pixels() const {
    TakeBackPixels();
    return pixels.data();
  }
  // The z-buffer attached to this surface, or null.
  Surface7* DepthSurface();
  bool IsVideoMemory() const;
  bool Busy() const { return locked || dcOut; }
  void MarkLost();
  // Makes back the implicit back buffer of this primary; it dies with the primary.
  void AttachBackBuffer(Surface7* back);
  // Left behind by a destroyed primary: no pixels, lost for good.
  void Orphan();
  // Sets every pixel of an area that lies inside the surface to a raw value.
  void Fill(const RECT& area, uint32_t colour);

 private:
  friend class platform::ComObject<Surface7, IDirectDrawSurface7>;
  ~Surface7();
  // The source key range when keyed, else null.
  const DDCOLORKEY* SourceKey() const { return hasSourceKey ? &sourceKey : nullptr; }
  HRESULT CheckUsable();
  void CopyFrom(const Surface7& source, const RECT& from, const RECT& to, const DDCOLORKEY* key);
  HRESULT PresentIfPrimary(const RECT& screenArea);
  // The window a primary shows its client area in, and that area in surface coordinates; null if none.
  HWND ShownWindow(RECT* area);
  // A straight copy that covers a primary's whole shown area goes from the source into the window only;
  // false when this copy cannot be shown so.
  bool ShowCopyInWindow(Surface7& source, const RECT& from, const RECT& to);
  // Pixels the window holds come back into this surface's own memory (logically const: the picture is the
  // same, only where it sits changes).
  void TakeBackPixels() const;
  void GiveBack() override { TakeBackPixels(); }
  void DropHold();

  std::shared_ptr<SurfaceFamily> family;
  int width, height, pitch;
  PixelLayout layout;
  DWORD caps, caps2;
  std::vector<uint8_t> pixels;
  bool lost = false;
  bool locked = false;
  bool dcOut = false;
  bool orphaned = false;
  bool hasSourceKey = false;
  DDCOLORKEY sourceKey = {0, 0};
  LPDIRECTDRAWCLIPPER clipper = nullptr;
  std::vector<Surface7*> attached;  // z-buffer; a flip chain's back buffer
  Surface7* chainFront = nullptr;   // set on a back buffer: the primary it belongs to
  std::unique_ptr<HDC__> dc;
  platform::VblankClock::time_point flipPendingUntil;  // before this vertical blank another flip must wait
  // While holdingWindow is set, heldArea's pixels are only in that window's surface, at held.
  mutable HWND holdingWindow = nullptr;
  RECT heldArea = {0, 0, 0, 0};
  platform::PixelView held;
};

}  // namespace ddraw7
