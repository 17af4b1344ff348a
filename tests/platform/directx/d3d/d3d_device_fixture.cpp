// The Direct3D device fixture: surfaces by format, raw pixel reads and writes, a device in screen pixels.
#include "tests/platform/directx/d3d/d3d_device_fixture.h"

#include <cstring>

void D3DDeviceTest::SetUp() {
  // The base fixture is set up before any DirectDraw object exists.
  LayerTest::SetUp();
  void* made = nullptr;
  ASSERT_EQ(DirectDrawCreateEx(nullptr, &made, IID_IDirectDraw7, nullptr), DD_OK);
  dd = static_cast<IDirectDraw7*>(made);
  ASSERT_EQ(dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
  ASSERT_EQ(dd->QueryInterface(IID_IDirect3D7, &made), S_OK);
  d3d = static_cast<IDirect3D7*>(made);
}

void D3DDeviceTest::TearDown() {
  // Released in reverse order of creation; surfaces go whether or not a test used them.
  if (device) device->Release();
  for (IDirectDrawSurface7* s : surfaces) s->Release();
  if (d3d) d3d->Release();
  if (dd) dd->Release();
  LayerTest::TearDown();
}

// Each surface is recorded in surfaces so that TearDown releases it.
IDirectDrawSurface7* D3DDeviceTest::Surface(int width, int height, const Format& format, DWORD caps) {
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
  desc.dwWidth = DWORD(width);
  desc.dwHeight = DWORD(height);
  desc.ddsCaps.dwCaps = caps | DDSCAPS_SYSTEMMEMORY;
  // 32 is the size of a DDPIXELFORMAT.
  desc.ddpfPixelFormat.dwSize = 32;
  // The alpha flag is set only when the format has an alpha mask.
  desc.ddpfPixelFormat.dwFlags = DDPF_RGB | (format.alpha ? DDPF_ALPHAPIXELS : 0);
  desc.ddpfPixelFormat.dwRGBBitCount = DWORD(format.bits);
  desc.ddpfPixelFormat.dwRBitMask = format.red;
  desc.ddpfPixelFormat.dwGBitMask = format.green;
  desc.ddpfPixelFormat.dwBBitMask = format.blue;
  desc.ddpfPixelFormat.dwRGBAlphaBitMask = format.alpha;
  IDirectDrawSurface7* s = nullptr;
  EXPECT_EQ(dd->CreateSurface(&desc, &s, nullptr), DD_OK);
  if (s) surfaces.push_back(s);
  return s;
}

void D3DDeviceTest::Write(IDirectDrawSurface7* surface, const std::vector<uint32_t>& values) {
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof desc;
  ASSERT_EQ(surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
  // 16-bit surfaces give 2 bytes per pixel and 32-bit ones give 4; every width other than 2 bytes
  // is written as 4 bytes.
  const size_t bytes = desc.ddpfPixelFormat.dwRGBBitCount / 8;
  ASSERT_EQ(values.size(), size_t(desc.dwWidth) * desc.dwHeight);
  for (size_t i = 0; i < values.size(); ++i) {
    // Value i goes to row i / width, column i % width; on a 4-wide surface, i = 5 lands at one
    // pitch plus 1 pixel.
    uint8_t* at = static_cast<uint8_t*>(desc.lpSurface) + (i / desc.dwWidth) * size_t(desc.lPitch) +
                  (i % desc.dwWidth) * bytes;
    const uint32_t value = values[i];
    if (bytes == 2) {
      // Only the low 16 bits of the value are stored.
      const uint16_t narrow = uint16_t(value);
      std::memcpy(at, &narrow, 2);
    } else {
      std::memcpy(at, &value, 4);
    }
  }
  surface->Unlock(nullptr);
}

std::vector<uint32_t> D3DDeviceTest::Read(IDirectDrawSurface7* surface) {
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof desc;
  std::vector<uint32_t> values;
  // A lock that fails yields an empty vector.
  if (surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) != DD_OK) return values;
  const size_t bytes = desc.ddpfPixelFormat.dwRGBBitCount / 8;
  for (size_t y = 0; y < desc.dwHeight; ++y) {
    for (size_t x = 0; x < desc.dwWidth; ++x) {
      uint32_t value = 0;
      // value starts at 0, so copying a 2-byte pixel leaves its upper 16 bits zero.
      std::memcpy(&value, static_cast<uint8_t*>(desc.lpSurface) + y * size_t(desc.lPitch) + x * bytes, bytes);
      values.push_back(value);
    }
  }
  surface->Unlock(nullptr);
  return values;
}

void D3DDeviceTest::MakeDevice(IDirectDrawSurface7* target) {
  ASSERT_EQ(d3d->CreateDevice(IID_IDirect3DRGBDevice, target, &device), DD_OK);
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof desc;
  // The target's width and height set the scale of the projection.
  target->GetSurfaceDesc(&desc);
  // Row vectors: x' = 2x / w - 1, y' = 1 - 2y / h, which the viewport maps back to pixels.
  D3DMATRIX screen = {};
  // On a 64-wide target, x = 0 maps to -1 and x = 64 maps to 2 * 64 / 64 - 1 = 1; y = 0 maps to +1
  // and y = h maps to -1.
  screen._11 = 2.0f / float(desc.dwWidth);
  screen._22 = -2.0f / float(desc.dwHeight);
  screen._33 = screen._44 = 1;
  screen._41 = -1;
  screen._42 = 1;
  ASSERT_EQ(device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, &screen), DD_OK);
  // With lighting off, the vertices' own diffuse colours are used as given.
  ASSERT_EQ(device->SetRenderState(D3DRENDERSTATE_LIGHTING, FALSE), DD_OK);
  // The scene is opened here, so tests draw right after MakeDevice.
  ASSERT_EQ(device->BeginScene(), DD_OK);
}
