// The software Direct3D device's Clear keeps to its target: rectangles outside the viewport clear nothing,
// and a viewport left from a larger render target is cut to the smaller one.
#include <d3d.h>
#include <ddraw7.h>

#include <cstring>
#include <vector>

#include "layer_fixture.h"

namespace {

// Holds a DirectDraw object, its Direct3D and a device, and releases every target surface it made
// in TearDown.
class DeviceClearTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    void* made = nullptr;
    // A null GUID asks for the default driver, and the normal cooperative level needs no window.
    ASSERT_EQ(DirectDrawCreateEx(nullptr, &made, IID_IDirectDraw7, nullptr), DD_OK);
    dd = static_cast<IDirectDraw7*>(made);
    ASSERT_EQ(dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
    // Direct3D is obtained from the DirectDraw object itself, not created separately.
    ASSERT_EQ(dd->QueryInterface(IID_IDirect3D7, &made), S_OK);
    d3d = static_cast<IDirect3D7*>(made);
  }
  void TearDown() override {
    // Releases run in reverse order of creation: the device, then its surfaces, then Direct3D,
    // then DirectDraw.
    if (device) device->Release();
    for (IDirectDrawSurface7* s : surfaces) s->Release();
    if (d3d) d3d->Release();
    if (dd) dd->Release();
    LayerTest::TearDown();
  }
  // A side-by-side square 32-bit XRGB system-memory surface that can serve as a 3D render target.
  IDirectDrawSurface7* Target(int side) {
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    desc.dwWidth = desc.dwHeight = DWORD(side);
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE | DDSCAPS_SYSTEMMEMORY;
    desc.ddpfPixelFormat.dwSize = 32;
    desc.ddpfPixelFormat.dwFlags = DDPF_RGB;
    desc.ddpfPixelFormat.dwRGBBitCount = 32;
    desc.ddpfPixelFormat.dwRBitMask = 0xFF0000;
    desc.ddpfPixelFormat.dwGBitMask = 0x00FF00;
    desc.ddpfPixelFormat.dwBBitMask = 0x0000FF;
    IDirectDrawSurface7* s = nullptr;
    EXPECT_EQ(dd->CreateSurface(&desc, &s, nullptr), DD_OK);
    if (s) surfaces.push_back(s);
    return s;
  }
  // Reads one 32-bit pixel; rows are lPitch bytes apart, which may be more than 4 bytes per pixel.
  static uint32_t PixelAt(IDirectDrawSurface7* s, int x, int y) {
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof desc;
    EXPECT_EQ(s->Lock(nullptr, &desc, 0, nullptr), DD_OK);
    uint32_t value;
    std::memcpy(&value, static_cast<uint8_t*>(desc.lpSurface) + y * desc.lPitch + x * 4, 4);
    s->Unlock(nullptr);
    return value;
  }

  IDirectDraw7* dd = nullptr;
  IDirect3D7* d3d = nullptr;
  IDirect3DDevice7* device = nullptr;
  std::vector<IDirectDrawSurface7*> surfaces;
};

TEST_F(DeviceClearTest, ClearsOnlyWhatLiesInsideTheTarget) {
  IDirectDrawSurface7* large = Target(64);
  ASSERT_EQ(d3d->CreateDevice(IID_IDirect3DRGBDevice, large, &device), DD_OK);
  // The first rectangle lies left of the target, the second below it, and the third has its right
  // edge left of its left edge.
  D3DRECT outside[] = {{-40, 0, -20, 8}, {0, 70, 8, 90}, {10, 10, 5, 20}};
  EXPECT_EQ(device->Clear(3, outside, D3DCLEAR_TARGET, 0xFF123456u, 1.0f, 0), DD_OK);
  // The test relies on a new surface reading 0 there.
  EXPECT_EQ(PixelAt(large, 0, 0), 0u);

  IDirectDrawSurface7* small = Target(8);  // the viewport still covers 64 by 64
  ASSERT_EQ(device->SetRenderTarget(small, 0), DD_OK);
  EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF123456u, 1.0f, 0), DD_OK);
  // Only the low 24 bits are compared, the top byte of an XRGB pixel being unused.
  EXPECT_EQ(PixelAt(small, 7, 7) & 0xFFFFFFu, 0x123456u);
  // The larger surface is no longer the target, so it must stay untouched.
  EXPECT_EQ(PixelAt(large, 0, 0), 0u);
}

}  // namespace
