// The Direct3D 7 object: one software device behind every device id, and its 16-bit z-buffer format.
#include "platform/directx/d3d/d3d_direct3d.h"

#include <new>

#include "platform/directx/com_object.h"
#include "platform/directx/d3d/d3d_device.h"
#include "platform/directx/ddraw/ddraw7_object.h"

const IID IID_IDirect3D7 = {0xf5049e77, 0x4861, 0x11d2, {0xa4, 0x07, 0x00, 0xa0, 0xc9, 0x06, 0x29, 0xa8}};
const GUID IID_IDirect3DTnLHalDevice = {0xf5049e78, 0x4861, 0x11d2, {0xa4, 0x07, 0x00, 0xa0, 0xc9, 0x06, 0x29, 0xa8}};
const GUID IID_IDirect3DHALDevice = {0x84e63de0, 0x46aa, 0x11cf, {0x81, 0x6f, 0x00, 0x00, 0xc0, 0x20, 0x15, 0x6e}};
const GUID IID_IDirect3DMMXDevice = {0x881949a1, 0xd6f3, 0x11d0, {0x89, 0xab, 0x00, 0xa0, 0xc9, 0x05, 0x41, 0x29}};
const GUID IID_IDirect3DRGBDevice = {0xa4665c60, 0x2673, 0x11cf, {0xa3, 0x1a, 0x00, 0xaa, 0x00, 0xb9, 0x33, 0x56}};

namespace d3d {
namespace {

// True only for the four device ids above. CreateDevice and EnumZBufferFormats reject any other id
// with DDERR_INVALIDPARAMS, and every accepted id gets the same software device.
bool KnownDevice(REFCLSID id) {
  return platform::SameGuid(id, IID_IDirect3DTnLHalDevice) || platform::SameGuid(id, IID_IDirect3DHALDevice) ||
         platform::SameGuid(id, IID_IDirect3DMMXDevice) || platform::SameGuid(id, IID_IDirect3DRGBDevice);
}

class Direct3D7 final : public platform::ComObject<Direct3D7, IDirect3D7> {
 public:
  // Holds one reference on the DirectDraw object for this object's whole lifetime; the destructor
  // gives it back.
  explicit Direct3D7(ddraw7::DirectDraw7* owner) : directDraw(owner) { directDraw->AddRef(); }
  Direct3D7(const Direct3D7&) = delete;
  Direct3D7& operator=(const Direct3D7&) = delete;

  HRESULT CreateDevice(REFCLSID id, LPDIRECTDRAWSURFACE7 target, LPDIRECT3DDEVICE7* result) override {
    // The out pointer is cleared before the other checks, so every failure below leaves null in
    // it.
    if (!result) return DDERR_INVALIDPARAMS;
    *result = nullptr;
    auto* surface = static_cast<ddraw7::Surface7*>(target);
    // Only a surface created with DDSCAPS_3DDEVICE can be a target, and a lost one fails with
    // DDERR_SURFACELOST before any device is made.
    if (!KnownDevice(id) || !surface || !(surface->Caps() & DDSCAPS_3DDEVICE)) return DDERR_INVALIDPARAMS;
    if (surface->IsLost() != DD_OK) return DDERR_SURFACELOST;
    *result = NewDevice(surface);
    return *result ? DD_OK : DDERR_OUTOFMEMORY;
  }

  // Offers exactly one format, 16-bit z, for any known id. The callback is called once and its
  // return value is not looked at.
  HRESULT EnumZBufferFormats(REFCLSID id, LPD3DENUMPIXELFORMATSCALLBACK callback, LPVOID context) override {
    if (!callback || !KnownDevice(id)) return DDERR_INVALIDPARAMS;
    DDPIXELFORMAT format = {};
    static_assert(sizeof format == 32, "DDPIXELFORMAT is 32 bytes on Windows");
    format.dwSize = sizeof format;
    format.dwFlags = DDPF_ZBUFFER;
    format.dwRGBBitCount = 16;
    format.dwGBitMask = 0xFFFF;  // the z-bit mask
    callback(&format, context);
    return DD_OK;
  }

 private:
  // The destructor is private, so only the ComObject base, as a friend, can destroy the object.
  friend class platform::ComObject<Direct3D7, IDirect3D7>;
  ~Direct3D7() { directDraw->Release(); }
  ddraw7::DirectDraw7* directDraw;
};

}  // namespace

// With nothrow new, a failed allocation yields null instead of throwing. The constructor, and so
// its AddRef, runs only when the allocation succeeds.
IDirect3D7* NewDirect3D7(ddraw7::DirectDraw7* directDraw) { return new (std::nothrow) Direct3D7(directDraw); }

}  // namespace d3d
