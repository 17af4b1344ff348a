// One DirectDraw surface: pixel memory in the display's format, with its colour key, clipper, lock and
// device-context state, loss, and (for a flip chain's primary) the attached back buffer.
#pragma once
#include <stdint.h>

#include <cstdlib>
#include <memory>

#include <ddraw.h>

#include "platform/directx/com_object.h"
#include "platform/win32/gdi/gdi_device_context.h"

namespace platform {

class DdrawClipper;

class DdrawSurface final : public ComObject<DdrawSurface, IDirectDrawSurface> {
 public:
  // Fails (null) when the memory budget refuses it; caps as asked, memory placement already decided.
  static DdrawSurface* Create(int width, int height, int bitsPerPixel, DWORD caps);

  HRESULT Blt(LPRECT destRect, LPDIRECTDRAWSURFACE source, LPRECT sourceRect, DWORD flags, LPDDBLTFX fx) override;
  HRESULT BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE source, LPRECT sourceRect, DWORD flags) override;
  HRESULT Flip(LPDIRECTDRAWSURFACE target, DWORD flags) override;
  HRESULT GetAttachedSurface(LPDDSCAPS caps, LPDIRECTDRAWSURFACE* surface) override;
  HRESULT GetColorKey(DWORD flags, LPDDCOLORKEY key) override;
  HRESULT GetDC(HDC* dc) override;
  HRESULT GetSurfaceDesc(LPDDSURFACEDESC desc) override;
  HRESULT IsLost() override;
  HRESULT Lock(LPRECT rect, LPDDSURFACEDESC desc, DWORD flags, HANDLE event) override;
  HRESULT ReleaseDC(HDC dc) override;
  HRESULT Restore() override;
  HRESULT SetClipper(LPDIRECTDRAWCLIPPER clipper) override;
  HRESULT SetColorKey(DWORD flags, LPDDCOLORKEY key) override;
  HRESULT Unlock(LPVOID surfaceData) override;

  // Makes a flip chain: this primary owns one reference to the back buffer.
  void AttachBackBuffer(DdrawSurface* back);
  // Video-memory surfaces lose their contents when exclusive mode is lost; the pixels are scrambled.
  void MarkLost();
  const PixelView& Pixels() const { return view; }
  DWORD Caps() const { return caps; }

  ~DdrawSurface();

 private:
  struct FreeWords {
    void operator()(uint32_t* words) const { std::free(words); }
  };
  using SurfaceWords = std::unique_ptr<uint32_t[], FreeWords>;

  DdrawSurface(int width, int height, int bitsPerPixel, int pitch, DWORD caps, bool videoMemory, SurfaceWords pixels);
  size_t Words() const { return size_t(view.pitch / 4) * size_t(view.height); }
  bool Busy() const { return locked || dc.view.bits != nullptr; }
  HRESULT BlitFrom(DdrawSurface* source, RECT dest, RECT from, bool keyed, bool clip);
  void Changed();  // a windowed primary shows what was drawn into it

  DWORD caps;
  bool videoMemory;
  SurfaceWords memory;
  PixelView view;
  bool lost = false;
  bool locked = false;
  PixelDC dc;
  bool hasKey = false;
  DDCOLORKEY key = DDCOLORKEY();
  DdrawClipper* clipper = nullptr;
  DdrawSurface* backBuffer = nullptr;
};

// The RGB format of a display depth: 5-6-5 at 16 bits, 8-8-8 otherwise.
DDPIXELFORMAT DisplayPixelFormat(int bitsPerPixel);

// The surface behind an interface pointer made by this layer (every IDirectDrawSurface is one).
inline DdrawSurface* AsSurface(LPDIRECTDRAWSURFACE surface) { return static_cast<DdrawSurface*>(surface); }

}  // namespace platform
