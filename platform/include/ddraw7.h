// DirectDraw with its version-7 interfaces, as the Direct3D display and pictures use them: surfaces described
// by DDSURFACEDESC2, textures and z-buffers, flip chains, attached surfaces and the exclusive-mode loss.
#pragma once
#include "windows.h"
#include "ddraw.h"
#include "unknwn.h"

// Values the version-1 header does not need; each is defined only where it is still missing.
#ifndef DDSCL_FPUSETUP
#define DDSCL_FPUSETUP 0x00000200
#endif
#ifndef DDSCAPS_TEXTURE
#define DDSCAPS_TEXTURE 0x00001000
#endif
#ifndef DDSCAPS_3DDEVICE
#define DDSCAPS_3DDEVICE 0x00002000
#endif
#ifndef DDSCAPS_ZBUFFER
#define DDSCAPS_ZBUFFER 0x00020000
#endif
#ifndef DDSCAPS2_TEXTUREMANAGE
#define DDSCAPS2_TEXTUREMANAGE 0x00000010
#endif
#ifndef DDSD_TEXTURESTAGE
#define DDSD_TEXTURESTAGE 0x00100000
#endif
#ifndef DDPF_ALPHAPIXELS
#define DDPF_ALPHAPIXELS 0x00000001
#endif
#ifndef DDPF_ZBUFFER
#define DDPF_ZBUFFER 0x00000400
#endif
#ifndef DDERR_NOEXCLUSIVEMODE
#define DDERR_NOEXCLUSIVEMODE MAKE_DDHRESULT(225)
#endif

typedef struct _DDSCAPS2 {
  DWORD dwCaps;
  DWORD dwCaps2;
  DWORD dwCaps3;
  DWORD dwCaps4;
} DDSCAPS2, *LPDDSCAPS2;

// Callers write 124 into dwSize; any size is accepted.
typedef struct _DDSURFACEDESC2 {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwHeight;
  DWORD dwWidth;
  LONG lPitch;
  DWORD dwBackBufferCount;
  DWORD dwRefreshRate;
  DWORD dwAlphaBitDepth;
  DWORD dwReserved;
  LPVOID lpSurface;
  DDCOLORKEY ddckCKDestOverlay;
  DDCOLORKEY ddckCKDestBlt;
  DDCOLORKEY ddckCKSrcOverlay;
  DDCOLORKEY ddckCKSrcBlt;
  DDPIXELFORMAT ddpfPixelFormat;
  DDSCAPS2 ddsCaps;
  DWORD dwTextureStage;
} DDSURFACEDESC2, *LPDDSURFACEDESC2;

struct IDirectDrawSurface7;
typedef IDirectDrawSurface7* LPDIRECTDRAWSURFACE7;

struct IDirectDrawSurface7 : IUnknown {
  virtual HRESULT AddAttachedSurface(LPDIRECTDRAWSURFACE7 surface) = 0;
  // Rectangles are half-open; NULL means the whole surface. Sizes that differ stretch nearest-neighbour.
  // On a primary with a clipper, the destination is in screen coordinates and lands in the window.
  virtual HRESULT Blt(LPRECT destRect, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD flags,
                      LPDDBLTFX fx) = 0;
  virtual HRESULT BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD flags) = 0;
  // flags 0 with no surface: detach every attached surface.
  virtual HRESULT DeleteAttachedSurface(DWORD flags, LPDIRECTDRAWSURFACE7 surface) = 0;
  virtual HRESULT Flip(LPDIRECTDRAWSURFACE7 target, DWORD flags) = 0;
  virtual HRESULT GetAttachedSurface(LPDDSCAPS2 caps, LPDIRECTDRAWSURFACE7* surface) = 0;
  virtual HRESULT GetDC(HDC* dc) = 0;
  virtual HRESULT GetSurfaceDesc(LPDDSURFACEDESC2 desc) = 0;
  virtual HRESULT IsLost() = 0;
  virtual HRESULT Lock(LPRECT rect, LPDDSURFACEDESC2 desc, DWORD flags, HANDLE event) = 0;
  virtual HRESULT ReleaseDC(HDC dc) = 0;
  virtual HRESULT Restore() = 0;
  virtual HRESULT SetClipper(LPDIRECTDRAWCLIPPER clipper) = 0;
  virtual HRESULT SetColorKey(DWORD flags, LPDDCOLORKEY key) = 0;
  virtual HRESULT Unlock(LPRECT rect) = 0;

 protected:
  ~IDirectDrawSurface7() = default;
};

struct IDirectDraw7 : IUnknown {
  virtual HRESULT CreateClipper(DWORD flags, LPDIRECTDRAWCLIPPER* clipper, LPUNKNOWN outer) = 0;
  virtual HRESULT CreateSurface(LPDDSURFACEDESC2 desc, LPDIRECTDRAWSURFACE7* surface, LPUNKNOWN outer) = 0;
  virtual HRESULT RestoreDisplayMode() = 0;
  virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
  virtual HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate, DWORD flags) = 0;
  // DD_OK while the object may draw; an error while its exclusive mode is lost.
  virtual HRESULT TestCooperativeLevel() = 0;
  virtual HRESULT WaitForVerticalBlank(DWORD flags, HANDLE event) = 0;

 protected:
  ~IDirectDraw7() = default;
};
typedef IDirectDraw7* LPDIRECTDRAW7;

extern const IID IID_IDirectDraw7;

// device NULL: the default display. The object answers QueryInterface for IID_IDirect3D7.
HRESULT WINAPI DirectDrawCreateEx(GUID* device, LPVOID* directDraw, REFIID iid, LPUNKNOWN outer);
