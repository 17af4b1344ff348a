// The software Direct3D device's Clear keeps to its target: rectangles outside the viewport clear nothing,
// and a viewport left from a larger render target is cut to the smaller one.
#include "tests/platform/directx/d3d/d3d_device_fixture.h"

namespace {

using DeviceClearTest = D3DDeviceTest;

TEST_F(DeviceClearTest, ClearsOnlyWhatLiesInsideTheTarget) {
  IDirectDrawSurface7* large = Target(64, 64);
  ASSERT_EQ(d3d->CreateDevice(IID_IDirect3DRGBDevice, large, &device), DD_OK);
  D3DRECT outside[] = {{-40, 0, -20, 8}, {0, 70, 8, 90}, {10, 10, 5, 20}};
  EXPECT_EQ(device->Clear(3, outside, D3DCLEAR_TARGET, 0xFF123456u, 1.0f, 0), DD_OK);
  EXPECT_EQ(Read(large)[0], 0u);

  IDirectDrawSurface7* small = Target(8, 8);  // the viewport still covers 64 by 64
  ASSERT_EQ(device->SetRenderTarget(small, 0), DD_OK);
  EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF123456u, 1.0f, 0), DD_OK);
  EXPECT_EQ(Read(small)[7 * 8 + 7] & 0xFFFFFFu, 0x123456u);
  EXPECT_EQ(Read(large)[0], 0u);
}

}  // namespace
