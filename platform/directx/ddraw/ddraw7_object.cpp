// The version-7 DirectDraw object. In exclusive mode it watches its window's activation, as the real one
// does: deactivation loses video memory, brings the desktop mode back and minimises the window;
// reactivation restores the window and the mode, while the surfaces stay lost until they are restored.
#include "platform/directx/ddraw/ddraw7_object.h"

#include <map>
#include <new>

#include "platform/directx/d3d/d3d_direct3d.h"
#include "platform/directx/ddraw/ddraw_clipper.h"

// Matched against requested ids in QueryInterface and DirectDrawCreateEx.
const IID IID_IDirectDraw7 = {0x15e65ec0, 0x3b9c, 0x11d2, {0xb9, 0x2f, 0x00, 0x60, 0x97, 0x97, 0xea, 0x5b}};

namespace ddraw7 {
namespace {

// These are function-local statics, so ExclusiveWindowProc, a plain function, can find the owning
// object from the window handle alone.
std::map<HWND, DirectDraw7*>& HookedWindows() {
  static std::map<HWND, DirectDraw7*> hooked;
  return hooked;
}

// Kept per window so that the shared procedure can pass on every message.
std::map<HWND, WNDPROC>& PreviousProcs() {
  static std::map<HWND, WNDPROC> procs;
  return procs;
}

LRESULT CALLBACK ExclusiveWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto hooked = HookedWindows().find(window);
  // The owner sees WM_ACTIVATEAPP first, and the message is then still passed on like any other.
  if (message == WM_ACTIVATEAPP && hooked != HookedWindows().end()) hooked->second->OnActivateApp(wParam != 0);
  auto previous = PreviousProcs().find(window);
  // With no saved procedure, the window falls back to default handling.
  if (previous == PreviousProcs().end() || !previous->second) return DefWindowProcA(window, message, wParam, lParam);
  return previous->second(window, message, wParam, lParam);
}

constexpr int MaxSide = 16384;
// The byte limit is checked at 4 bytes per pixel whatever the layout, so 8192x8192 (exactly 256
// MiB) is allowed but anything larger is not.
constexpr size_t MaxSurfaceBytes = size_t(256) << 20;

}  // namespace

DirectDraw7::DirectDraw7() {
  family->screenWidth = GetSystemMetrics(SM_CXSCREEN);
  family->screenHeight = GetSystemMetrics(SM_CYSCREEN);
  DEVMODEA mode = {};
  static_assert(sizeof mode == 156, "DEVMODEA is 156 bytes on Windows");
  mode.dmSize = sizeof mode;
  // Any depth other than 16, 24 for example, counts as 32. If the call fails, the family's
  // screenBits keeps its existing value.
  if (EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) family->screenBits = mode.dmBitsPerPel == 16 ? 16 : 32;
}

DirectDraw7::~DirectDraw7() {
  // Unhooks first so that no activation message reaches the object while it is being destroyed.
  Unhook();
  if (modeSet) ChangeDisplaySettingsA(nullptr, 0);
  // The family is held through a shared_ptr, so its exclusive state is reset explicitly rather
  // than left behind.
  family->exclusiveWindow = nullptr;
  family->modeLost = false;
}

HRESULT DirectDraw7::QueryInterface(REFIID iid, LPVOID* object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (platform::SameGuid(iid, IID_IDirectDraw7)) {
    AddRef();
    *object = static_cast<IDirectDraw7*>(this);
    return S_OK;
  }
  if (platform::SameGuid(iid, IID_IDirect3D7)) {
    // A null result is reported as out of memory; no AddRef is made here.
    IDirect3D7* direct3D = d3d::NewDirect3D7(this);
    if (!direct3D) return E_OUTOFMEMORY;
    *object = direct3D;
    return S_OK;
  }
  return E_NOINTERFACE;
}

void DirectDraw7::Unhook() {
  if (!hookedWindow) return;
  // The previous procedure is put back only while ours is still installed; doing so after another
  // procedure replaced ours would cut that one out.
  if (IsWindow(hookedWindow) && GetWindowLongPtrA(hookedWindow, GWLP_WNDPROC) == LONG_PTR(&ExclusiveWindowProc))
    SetWindowLongPtrA(hookedWindow, GWLP_WNDPROC, LONG_PTR(previousProc));
  HookedWindows().erase(hookedWindow);
  PreviousProcs().erase(hookedWindow);
  hookedWindow = nullptr;
  previousProc = nullptr;
}

HRESULT DirectDraw7::SetCooperativeLevel(HWND window, DWORD flags) {
  // Exclusive mode needs both flags; anything else must ask for normal mode. For example,
  // EXCLUSIVE without FULLSCREEN and without NORMAL is rejected.
  const bool exclusive = (flags & DDSCL_EXCLUSIVE) && (flags & DDSCL_FULLSCREEN);
  if (exclusive && !IsWindow(window)) return DDERR_INVALIDPARAMS;
  if (!exclusive && !(flags & DDSCL_NORMAL)) return DDERR_INVALIDPARAMS;
  // Asking for exclusive again on the same window keeps the existing hook, while any other request
  // drops it, so each object hooks at most one window.
  if (hookedWindow != window || !exclusive) Unhook();
  family->exclusiveWindow = exclusive ? window : nullptr;
  family->modeLost = false;
  if (exclusive && !hookedWindow) {
    hookedWindow = window;
    // The old procedure is saved both here and in the map before it is replaced, for Unhook to
    // restore and ExclusiveWindowProc to forward to.
    previousProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    HookedWindows()[window] = this;
    PreviousProcs()[window] = previousProc;
    SetWindowLongPtrA(window, GWLP_WNDPROC, LONG_PTR(&ExclusiveWindowProc));
  }
  return DD_OK;
}

void DirectDraw7::OnActivateApp(bool active) {
  if (!family->exclusiveWindow) return;
  HWND window = family->exclusiveWindow;
  // Activation messages arrive after the focus moved, perhaps back again: act on where it is now. Acting
  // on an overtaken one would minimise the active window (or restore an inactive one), and that window
  // call's own activation message would undo it, and so on without end.
  if (active != (GetForegroundWindow() == window)) return;
  // modeLost makes the loss happen once, however many deactivations arrive.
  if (!active && !family->modeLost) {
    family->modeLost = true;
    family->LoseVideoMemory();
    ChangeDisplaySettingsA(nullptr, 0);
    ShowWindow(window, SW_MINIMIZE);
  } else if (active && family->modeLost) {
    family->modeLost = false;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    // The mode is entered again only if SetDisplayMode had set one.
    if (modeSet) ChangeDisplaySettingsA(&exclusiveMode, CDS_FULLSCREEN);
    // The window is made to cover the screen again.
    MoveWindow(window, 0, 0, family->screenWidth, family->screenHeight, TRUE);
  }
}

// Refresh rate and flags are ignored.
HRESULT DirectDraw7::SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD, DWORD) {
  if (!family->exclusiveWindow) return DDERR_NOEXCLUSIVEMODE;
  if (family->modeLost) return DDERR_NOEXCLUSIVEMODE;
  if (bitsPerPixel != 16 && bitsPerPixel != 32) return DDERR_INVALIDPARAMS;
  DEVMODEA mode = {};
  static_assert(sizeof mode == 156, "DEVMODEA is 156 bytes on Windows");
  mode.dmSize = sizeof mode;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
  mode.dmPelsWidth = width;
  mode.dmPelsHeight = height;
  mode.dmBitsPerPel = bitsPerPixel;
  // On failure nothing is recorded, so the previous mode and sizes stand.
  if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return DDERR_INVALIDPARAMS;
  exclusiveMode = mode;
  modeSet = true;
  family->screenWidth = int(width);
  family->screenHeight = int(height);
  family->screenBits = int(bitsPerPixel);
  // The exclusive window covers the screen of the new mode.
  MoveWindow(family->exclusiveWindow, 0, 0, int(width), int(height), TRUE);
  return DD_OK;
}

HRESULT DirectDraw7::RestoreDisplayMode() {
  if (modeSet) ChangeDisplaySettingsA(nullptr, 0);
  modeSet = false;
  // The size goes back to the desktop's, while screenBits keeps the last mode's depth.
  family->screenWidth = GetSystemMetrics(SM_CXSCREEN);
  family->screenHeight = GetSystemMetrics(SM_CYSCREEN);
  return DD_OK;
}

HRESULT DirectDraw7::TestCooperativeLevel() { return family->modeLost ? DDERR_NOEXCLUSIVEMODE : DD_OK; }

HRESULT DirectDraw7::WaitForVerticalBlank(DWORD, HANDLE) {
  // Flags and event are ignored; the call sleeps until the next computed vertical blank.
  platform::SleepUntil(platform::NextVerticalBlank(platform::VblankClock::now()));
  return DD_OK;
}

HRESULT DirectDraw7::CreateClipper(DWORD, LPDIRECTDRAWCLIPPER* clipper, LPUNKNOWN) {
  if (!clipper) return DDERR_INVALIDPARAMS;
  // The window's client area is the visible part of the primary the clipper is set on.
  *clipper = new (std::nothrow) platform::DdrawClipper;
  return *clipper ? DD_OK : DDERR_OUTOFMEMORY;
}

HRESULT DirectDraw7::MakeSurface(const DDSURFACEDESC2& desc, Surface7** result) {
  const DWORD caps = desc.ddsCaps.dwCaps;
  // Without a pixel format, a surface takes the screen's depth.
  PixelLayout layout = PixelLayout::Screen(family->screenBits);
  int width = int(desc.dwWidth), height = int(desc.dwHeight);
  // A primary always takes the screen size, whatever width and height ask for.
  if (caps & DDSCAPS_PRIMARYSURFACE) {
    width = family->screenWidth;
    height = family->screenHeight;
  } else if (!(desc.dwFlags & DDSD_WIDTH) || !(desc.dwFlags & DDSD_HEIGHT)) {
    return DDERR_INVALIDPARAMS;
  }
  if (desc.dwFlags & DDSD_PIXELFORMAT) {
    const DDPIXELFORMAT& format = desc.ddpfPixelFormat;
    const bool zBuffer = format.dwFlags & DDPF_ZBUFFER;
    // A z-buffer may have any format; colour formats must be RGB at 16 or 32 bits.
    if (!zBuffer && (!(format.dwFlags & DDPF_RGB) || (format.dwRGBBitCount != 16 && format.dwRGBBitCount != 32)))
      return DDERR_INVALIDPARAMS;
    layout = PixelLayout::FromFormat(format);
  } else if (caps & DDSCAPS_ZBUFFER) {
    return DDERR_INVALIDPARAMS;
  }
  if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) return DDERR_INVALIDPARAMS;
  if (size_t(width) * size_t(height) * 4 > MaxSurfaceBytes) return DDERR_OUTOFMEMORY;
  // The Surface7 constructor's allocation failure is turned into DDERR_OUTOFMEMORY.
  try {
    *result = new Surface7(family, width, height, layout, caps, desc.ddsCaps.dwCaps2);
  } catch (const std::bad_alloc&) {
    return DDERR_OUTOFMEMORY;
  }
  return DD_OK;
}

HRESULT DirectDraw7::CreateSurface(LPDDSURFACEDESC2 desc, LPDIRECTDRAWSURFACE7* surface, LPUNKNOWN) {
  if (!desc || !surface || !(desc->dwFlags & DDSD_CAPS)) return DDERR_INVALIDPARAMS;
  *surface = nullptr;
  const DWORD caps = desc->ddsCaps.dwCaps;
  // Video memory cannot be had while the exclusive owner is in the background.
  if (family->modeLost && !(caps & DDSCAPS_SYSTEMMEMORY) && !(desc->ddsCaps.dwCaps2 & DDSCAPS2_TEXTUREMANAGE))
    return DDERR_NOEXCLUSIVEMODE;
  const bool flipChain = (caps & DDSCAPS_PRIMARYSURFACE) && (caps & DDSCAPS_FLIP);
  // A flip chain needs exclusive mode and exactly one back buffer.
  if (flipChain && (!family->exclusiveWindow || !(desc->dwFlags & DDSD_BACKBUFFERCOUNT) || desc->dwBackBufferCount != 1))
    return DDERR_INVALIDPARAMS;
  // A primary's format is the screen's and cannot be chosen.
  if ((caps & DDSCAPS_PRIMARYSURFACE) && (desc->dwFlags & DDSD_PIXELFORMAT)) return DDERR_INVALIDPARAMS;
  Surface7* made = nullptr;
  if (HRESULT hr = MakeSurface(*desc, &made); hr != DD_OK) return hr;
  if (flipChain) {
    DDSURFACEDESC2 backDesc = *desc;
    // The back buffer is the front's description minus PRIMARYSURFACE plus BACKBUFFER, sized
    // explicitly to the primary so that MakeSurface accepts it.
    backDesc.ddsCaps.dwCaps = (caps & ~DWORD(DDSCAPS_PRIMARYSURFACE)) | DDSCAPS_BACKBUFFER;
    backDesc.dwFlags |= DDSD_WIDTH | DDSD_HEIGHT;
    backDesc.dwWidth = DWORD(made->Width());
    backDesc.dwHeight = DWORD(made->Height());
    Surface7* back = nullptr;
    if (HRESULT hr = MakeSurface(backDesc, &back); hr != DD_OK) {
      // The front surface is released so that a failed chain leaves nothing behind.
      made->Release();
      return hr;
    }
    made->AttachBackBuffer(back);
  }
  *surface = made;
  return DD_OK;
}

}  // namespace ddraw7

HRESULT WINAPI DirectDrawCreateEx(GUID* device, LPVOID* directDraw, REFIID iid, LPUNKNOWN) {
  if (!directDraw) return DDERR_INVALIDPARAMS;
  *directDraw = nullptr;
  // Only the default device (null) and the version-7 interface are accepted.
  if (device || !platform::SameGuid(iid, IID_IDirectDraw7)) return DDERR_INVALIDPARAMS;
  ddraw7::DirectDraw7* made = new (std::nothrow) ddraw7::DirectDraw7;
  if (!made) return DDERR_OUTOFMEMORY;
  *directDraw = static_cast<IDirectDraw7*>(made);
  return DD_OK;
}
