// The DirectDraw object: cooperative levels (exclusive mode watches the window's activation to lose and
// regain the display), display modes of the virtual display, surface and clipper creation, vertical blank.
#include <ddraw.h>

#include <windows.h>

#include "platform/directx/com_object.h"
#include "platform/directx/ddraw/ddraw_clipper.h"
#include "platform/directx/ddraw/ddraw_session.h"
#include "platform/directx/ddraw/ddraw_surface.h"
#include "platform/win32/windows/virtual_display.h"

namespace platform {

// A function-local static, so there is exactly one session, built on first call and shared by
// every DirectDraw object and surface in the process.
DdrawSession& Session() {
  static DdrawSession session;
  return session;
}

namespace {

// The largest width or height CreateSurface accepts for a surface that is not the primary.
const int MaxSurfaceSide = 16384;

// Any depth other than 16 counts as 32 bits, so every surface made here has either 16 or 32 bits
// per pixel.
int DisplayBits() { return CurrentDisplayMode().dmBitsPerPel == 16 ? 16 : 32; }

// Exclusive mode covers the virtual screen with the window, shown full screen on the desktop.
void CoverScreen(HWND window, const DEVMODEA& mode) {
  SetWindowLongA(window, GWL_STYLE, LONG(WS_POPUP | WS_VISIBLE));  // the style word holds the top bit
  // The window is moved to the desktop origin and sized to the mode's full width and height.
  MoveWindow(window, 0, 0, int(mode.dmPelsWidth), int(mode.dmPelsHeight), TRUE);
}

// Sits in front of the program's window procedure while exclusive mode is held.
LRESULT CALLBACK ExclusiveWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DdrawSession& session = Session();
  // The program's procedure is read before any checks, so every message is passed on below
  // whatever happens here.
  WNDPROC program = session.programProc;
  // Activation messages may arrive after the focus moved again: act on where the focus is now.
  if (message == WM_ACTIVATEAPP && session.exclusive && window == session.window) {
    bool front = GetForegroundWindow() == window;
    // Losing the display happens once per loss, guarded by displayLost: every live surface is
    // marked lost, then the window is minimised.
    if (!wParam && !front && !session.displayLost) {
      session.displayLost = true;
      for (DdrawSurface* surface : session.surfaces) surface->MarkLost();
      ResetDisplayMode();
      ShowWindow(window, SW_MINIMIZE);
    } else if (wParam && front && session.displayLost) {
      // Regaining reapplies the stored mode only if SetDisplayMode succeeded and
      // RestoreDisplayMode has not cleared it; the surfaces stay lost until the program calls
      // Restore.
      session.displayLost = false;
      if (session.modeSet) {
        DEVMODEA mode = session.mode;
        ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
      }
      ShowWindow(window, SW_RESTORE);
      if (session.modeSet) CoverScreen(window, session.mode);
    }
  }
  // Activation messages are forwarded too, so the program still sees its own WM_ACTIVATEAPP.
  return program ? program(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

void LeaveExclusive(DdrawSession& session) {
  // The program's procedure is put back only while ours is still the one installed; if something
  // replaced it in the meantime, writing programProc back would drop that replacement.
  if (session.programProc && IsWindow(session.window) &&
      reinterpret_cast<WNDPROC>(GetWindowLongPtrA(session.window, GWLP_WNDPROC)) == ExclusiveWindowProc)
    SetWindowLongPtrA(session.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(session.programProc));
  // The session window is left as it is; callers that are done with it clear it themselves.
  session.programProc = nullptr;
  session.exclusive = false;
  session.displayLost = false;
}

class DirectDraw final : public ComObject<DirectDraw, IDirectDraw> {
 public:
  // Undoes a mode change that is still in force, unhooks the window and clears the session, so a
  // later DirectDraw object starts from normal mode.
  ~DirectDraw() {
    DdrawSession& session = Session();
    if (session.modeSet) ChangeDisplaySettingsA(nullptr, 0);
    LeaveExclusive(session);
    session.window = nullptr;
    session.modeSet = false;
  }

  HRESULT CreateClipper(DWORD, LPDIRECTDRAWCLIPPER* clipper, LPUNKNOWN) override {
    if (!clipper) return DDERR_INVALIDPARAMS;
    *clipper = new DdrawClipper();
    return DD_OK;
  }

  HRESULT CreateSurface(LPDDSURFACEDESC desc, LPDIRECTDRAWSURFACE* out, LPUNKNOWN) override {
    // DDSD_CAPS is required because the caps alone decide between a primary and an offscreen
    // surface.
    if (!desc || !out || !(desc->dwFlags & DDSD_CAPS)) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    DdrawSession& session = Session();
    // While exclusive mode is lost in the background, no surface of either kind can be made.
    if (session.InBackground()) return DDERR_WRONGMODE;
    DWORD caps = desc->ddsCaps.dwCaps;
    DEVMODEA mode = CurrentDisplayMode();
    if (caps & DDSCAPS_PRIMARYSURFACE) {
      bool chain = (caps & DDSCAPS_FLIP) != 0;
      // A flip chain needs exclusive mode and exactly one back buffer; without exclusive mode the
      // answer is DDERR_NOEXCLUSIVEMODE, otherwise a bad count gives DDERR_INVALIDPARAMS.
      if (chain && (!session.exclusive || !(desc->dwFlags & DDSD_BACKBUFFERCOUNT) || desc->dwBackBufferCount != 1))
        return session.exclusive ? DDERR_INVALIDPARAMS : DDERR_NOEXCLUSIVEMODE;
      // The primary always goes to video memory: SYSTEMMEMORY is stripped, and its size is the
      // current display mode's.
      DWORD memory = caps & ~DWORD(DDSCAPS_SYSTEMMEMORY);
      DdrawSurface* primary = DdrawSurface::Create(int(mode.dmPelsWidth), int(mode.dmPelsHeight), DisplayBits(), memory);
      if (!primary) return DDERR_OUTOFVIDEOMEMORY;
      if (chain) {
        DdrawSurface* back = DdrawSurface::Create(int(mode.dmPelsWidth), int(mode.dmPelsHeight), DisplayBits(),
                                                  DDSCAPS_BACKBUFFER | DDSCAPS_FLIP | DDSCAPS_COMPLEX);
        // Releasing the primary on failure returns its reserved video memory to the budget.
        if (!back) {
          primary->Release();
          return DDERR_OUTOFVIDEOMEMORY;
        }
        // The primary keeps the back buffer's only reference and releases it when it is destroyed.
        primary->AttachBackBuffer(back);
      }
      *out = primary;
      return DD_OK;
    }
    // Offscreen surfaces need both sizes, each from 1 to 16384.
    if ((desc->dwFlags & (DDSD_WIDTH | DDSD_HEIGHT)) != (DDSD_WIDTH | DDSD_HEIGHT) || desc->dwWidth == 0 ||
        desc->dwHeight == 0 || desc->dwWidth > DWORD(MaxSurfaceSide) || desc->dwHeight > DWORD(MaxSurfaceSide))
      return DDERR_INVALIDPARAMS;
    int w = int(desc->dwWidth), h = int(desc->dwHeight);
    DdrawSurface* surface = DdrawSurface::Create(w, h, DisplayBits(), caps);
    // Without a placement asked for, a surface that finds no video memory goes to system memory.
    if (!surface && !(caps & (DDSCAPS_VIDEOMEMORY | DDSCAPS_SYSTEMMEMORY)))
      surface = DdrawSurface::Create(w, h, DisplayBits(), caps | DDSCAPS_SYSTEMMEMORY);
    // The error names the memory that ran out: system memory when it was asked for, video memory
    // otherwise (including after a failed fallback).
    if (!surface) return (caps & DDSCAPS_SYSTEMMEMORY) ? DDERR_OUTOFMEMORY : DDERR_OUTOFVIDEOMEMORY;
    *out = surface;
    return DD_OK;
  }

  HRESULT GetDisplayMode(LPDDSURFACEDESC desc) override {
    if (!desc) return DDERR_INVALIDPARAMS;
    DEVMODEA mode = CurrentDisplayMode();
    // The caller's dwSize is kept while every other field is zeroed.
    DWORD size = desc->dwSize;
    *desc = DDSURFACEDESC();
    desc->dwSize = size;
    desc->dwFlags = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT;
    desc->dwWidth = mode.dmPelsWidth;
    desc->dwHeight = mode.dmPelsHeight;
    desc->dwRefreshRate = mode.dmDisplayFrequency;
    int bits = DisplayBits();
    // The pitch has no padding: 800 pixels at 32 bits gives 3200 bytes.
    desc->lPitch = LONG(mode.dmPelsWidth) * (bits / 8);
    desc->ddpfPixelFormat = DisplayPixelFormat(bits);
    return DD_OK;
  }

  HRESULT RestoreDisplayMode() override {
    // Clearing modeSet stops reactivation after a later loss from setting the mode again.
    Session().modeSet = false;
    ChangeDisplaySettingsA(nullptr, 0);
    return DD_OK;
  }

  HRESULT SetCooperativeLevel(HWND window, DWORD flags) override {
    DdrawSession& session = Session();
    bool exclusive = (flags & DDSCL_EXCLUSIVE) != 0;
    // EXCLUSIVE must come with FULLSCREEN and without NORMAL; otherwise NORMAL is required. NORMAL
    // alone and EXCLUSIVE|FULLSCREEN pass, EXCLUSIVE alone fails.
    if (exclusive != ((flags & DDSCL_FULLSCREEN) != 0) || (exclusive && (flags & DDSCL_NORMAL)) ||
        (!exclusive && !(flags & DDSCL_NORMAL)))
      return DDERR_INVALIDPARAMS;
    // A null window is accepted only at the normal level.
    if ((window || exclusive) && !IsWindow(window)) return DDERR_INVALIDPARAMS;
    // Leaving first matters on a repeated exclusive call: otherwise ExclusiveWindowProc would be
    // saved as programProc and would end up calling itself.
    LeaveExclusive(session);
    session.window = window;
    if (exclusive) {
      session.exclusive = true;
      session.programProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ExclusiveWindowProc));
    }
    return DD_OK;
  }

  // Only size and depth are set, so the driver picks the refresh rate.
  HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bits) override {
    DEVMODEA mode = DEVMODEA();
    mode.dmSize = sizeof(DEVMODEA);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    mode.dmBitsPerPel = bits;
    DdrawSession& session = Session();
    if (session.InBackground()) return DDERR_WRONGMODE;
    // Any refusal by ChangeDisplaySettingsA becomes DDERR_UNSUPPORTED, and the session mode is
    // left unchanged.
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return DDERR_UNSUPPORTED;
    session.mode = mode;
    session.modeSet = true;
    // The mode is stored so that reactivation can set it again.
    if (session.exclusive) CoverScreen(session.window, mode);
    return DD_OK;
  }

  HRESULT WaitForVerticalBlank(DWORD flags, HANDLE) override {
    // Both supported flags sleep until the same next tick; the event handle is ignored.
    if (flags != DDWAITVB_BLOCKBEGIN && flags != DDWAITVB_BLOCKEND) return DDERR_UNSUPPORTED;
    SleepUntil(NextVerticalBlank(VblankClock::now()));
    return DD_OK;
  }
};

}  // namespace
}  // namespace platform

HRESULT WINAPI DirectDrawCreate(GUID* device, LPDIRECTDRAW* directDraw, LPUNKNOWN outer) {
  if (!directDraw) return DDERR_INVALIDPARAMS;
  *directDraw = nullptr;
  // Device GUIDs and aggregation are refused after the out pointer is nulled, so a caller never
  // reads a stale pointer.
  if (device || outer) return DDERR_INVALIDPARAMS;
  *directDraw = new platform::DirectDraw();
  return DD_OK;
}
