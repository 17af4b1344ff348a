// 16-bit texels reach the target at full scale: each channel narrower than 8 bits is widened by repeating
// its top bits, so an opaque 4444 or 1555 texel covers the target completely and white stays white.
#include "tests/platform/directx/d3d/d3d_device_fixture.h"

namespace {

using D3DTexelFormats = D3DDeviceTest;

TEST_F(D3DTexelFormats, NarrowChannelsWidenToFullScale) {
  constexpr Format Argb4444 = {16, 0x0F00, 0x00F0, 0x000F, 0xF000};
  constexpr Format Argb1555 = {16, 0x7C00, 0x03E0, 0x001F, 0x8000};
  constexpr Format Rgb555 = {16, 0x7C00, 0x03E0, 0x001F, 0};
  constexpr Format Rgb565 = {16, 0xF800, 0x07E0, 0x001F, 0};
  constexpr uint32_t Background = 0x204060;
  struct Case {
    const char* name;
    Format format;
    std::vector<uint32_t> texels, expected;  // expected: the target's RGB after a blended draw over Background
  };
  const Case cases[] = {
      {"4444", Argb4444, {0xFFFF, 0xF8C4, 0x0FFF, 0xF000}, {0xFFFFFF, 0x88CC44, Background, 0x000000}},
      {"1555", Argb1555, {0xFFFF, 0xC03E, 0x7FFF, 0x8000}, {0xFFFFFF, 0x8408F7, Background, 0x000000}},
      {"555", Rgb555, {0x7FFF, 0x4210, 0x0421, 0x0000}, {0xFFFFFF, 0x848484, 0x080808, 0x000000}},
      {"565", Rgb565, {0xFFFF, 0x8410, 0x0821, 0x0000}, {0xFFFFFF, 0x848284, 0x080408, 0x000000}},
  };
  IDirectDrawSurface7* target = Target(4, 1);
  MakeDevice(target);
  ASSERT_EQ(device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE), DD_OK);
  ASSERT_EQ(device->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA), DD_OK);
  ASSERT_EQ(device->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA), DD_OK);
  for (const Case& c : cases) {
    IDirectDrawSurface7* texture = Texture(4, 1, c.format);
    Write(texture, c.texels);
    ASSERT_EQ(device->SetTexture(0, texture), DD_OK);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u | Background, 1.0f, 0), DD_OK);
    D3DLVERTEX quad[4] = {{0, 0, 0, 0, 0xFFFFFFFFu, 0, 0, 0}, {4, 0, 0, 0, 0xFFFFFFFFu, 0, 1, 0},
                          {0, 1, 0, 0, 0xFFFFFFFFu, 0, 0, 1}, {4, 1, 0, 0, 0xFFFFFFFFu, 0, 1, 1}};
    ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_LVERTEX, quad, 4, 0), DD_OK);
    const std::vector<uint32_t> drawn = Read(target);
    for (size_t x = 0; x < 4; ++x)
      EXPECT_EQ(drawn[x] & 0xFFFFFFu, c.expected[x]) << c.name << " texel " << std::hex << c.texels[x];
  }
}

}  // namespace
