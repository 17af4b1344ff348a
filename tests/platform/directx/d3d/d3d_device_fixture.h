// A fixture for tests of the software Direct3D device on its own: a DirectDraw object, its Direct3D, and
// system-memory surfaces in given pixel formats that the fixture releases, with raw pixel access.
#pragma once
#include <d3d.h>
#include <ddraw7.h>

#include <cstdint>
#include <vector>

#include "tests/platform/layer_fixture.h"

class D3DDeviceTest : public LayerTest {
 protected:
  struct Format {
    int bits;
    uint32_t red, green, blue, alpha;
  };
  static constexpr Format Xrgb8888 = {32, 0xFF0000, 0x00FF00, 0x0000FF, 0};
  static constexpr Format Argb8888 = {32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000};

  void SetUp() override;
  void TearDown() override;

  // A surface of that size and format; caps add to DDSCAPS_SYSTEMMEMORY.
  IDirectDrawSurface7* Surface(int width, int height, const Format& format, DWORD caps);
  IDirectDrawSurface7* Target(int width, int height, const Format& format = Xrgb8888) {
    return Surface(width, height, format, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE);
  }
  IDirectDrawSurface7* Texture(int width, int height, const Format& format) {
    return Surface(width, height, format, DDSCAPS_TEXTURE);
  }
  // Raw pixel values, row by row, 16 or 32 bits wide as the surface is.
  static void Write(IDirectDrawSurface7* surface, const std::vector<uint32_t>& values);
  static std::vector<uint32_t> Read(IDirectDrawSurface7* surface);
  // A device on the target whose transforms place vertices at screen pixels.
  void MakeDevice(IDirectDrawSurface7* target);

  IDirectDraw7* dd = nullptr;
  IDirect3D7* d3d = nullptr;
  IDirect3DDevice7* device = nullptr;
  std::vector<IDirectDrawSurface7*> surfaces;
};
