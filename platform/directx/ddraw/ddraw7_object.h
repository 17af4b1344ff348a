// The version-7 DirectDraw object: cooperative levels with the exclusive-mode loss on deactivation, display
// modes through the virtual display, surface creation, clippers and the vertical blank.
#pragma once
#include <memory>

#include <ddraw7.h>

#include "platform/directx/com_object.h"
#include "platform/directx/ddraw/ddraw7_surface.h"

namespace ddraw7 {

class DirectDraw7 final : public platform::ComObject<DirectDraw7, IDirectDraw7> {
 public:
  DirectDraw7();
  DirectDraw7(const DirectDraw7&) = delete;
  DirectDraw7& operator=(const DirectDraw7&) = delete;

  HRESULT QueryInterface(REFIID iid, LPVOID* object) override;
  HRESULT CreateClipper(DWORD flags, LPDIRECTDRAWCLIPPER* clipper, LPUNKNOWN outer) override;
  HRESULT CreateSurface(LPDDSURFACEDESC2 desc, LPDIRECTDRAWSURFACE7* surface, LPUNKNOWN outer) override;
  HRESULT RestoreDisplayMode() override;
  HRESULT SetCooperativeLevel(HWND window, DWORD flags) override;
  HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate, DWORD flags) override;
  HRESULT TestCooperativeLevel() override;
  HRESULT WaitForVerticalBlank(DWORD flags, HANDLE event) override;

  // The exclusive window's activation changes, seen before its own procedure sees them.
  void OnActivateApp(bool active);

 private:
  friend class platform::ComObject<DirectDraw7, IDirectDraw7>;
  ~DirectDraw7();
  void Unhook();
  HRESULT MakeSurface(const DDSURFACEDESC2& desc, Surface7** result);

  std::shared_ptr<SurfaceFamily> family = std::make_shared<SurfaceFamily>();
  HWND hookedWindow = nullptr;
  WNDPROC previousProc = nullptr;
  DEVMODEA exclusiveMode = {};  // the mode SetDisplayMode set, entered again on reactivation
  bool modeSet = false;
};

}  // namespace ddraw7
