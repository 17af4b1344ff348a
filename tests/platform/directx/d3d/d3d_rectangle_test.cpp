// An axis-aligned quad sent as a four-vertex strip is filled as a rectangle; the same quad sent as a list of
// its two triangles goes through the triangle path. Both must leave the same pixels, whatever the mapping,
// the blending, the texture and target formats, the clipping and the sub-pixel position.
#include <string>

#include "tests/platform/directx/d3d/d3d_device_fixture.h"

namespace {

constexpr int Side = 64;

// Texels with every kind of alpha: keyed (0), opaque (255) and partial, in changing colours.
std::vector<uint32_t> TexturePattern(int width, int height, bool narrow) {
  std::vector<uint32_t> texels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t alpha = (x + y) % 5 == 0 ? 0 : ((x * y) % 3 == 0 ? 0x80 : 0xFF);
      const uint32_t argb = alpha << 24 | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 59 % 256) << 8 | uint32_t(x ^ y);
      texels.push_back(narrow ? ((argb >> 16) & 0xF000) | ((argb >> 12) & 0x0F00) | ((argb >> 8) & 0x00F0) |
                                    ((argb >> 4) & 0x000F)
                              : argb);
    }
  }
  return texels;
}

std::vector<uint32_t> TargetPattern(int bits) {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < Side * Side; ++i) pixels.push_back(bits == 16 ? uint32_t(i * 997) & 0xFFFF : uint32_t(i * 40503u));
  return pixels;
}

// Where two pictures of the target first differ, or nothing when they do not.
std::string FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i])
      return "(" + std::to_string(i % Side) + ", " + std::to_string(i / Side) + "): " + std::to_string(a[i]) +
             " against " + std::to_string(b[i]);
  }
  return a.size() == b.size() ? "" : "sizes differ";
}

struct Quad {
  const char* name;
  float left, top, right, bottom;  // screen pixels
  float uLeft, vTop, uRight, vBottom;
};

struct States {
  const char* name;
  bool blend;
  DWORD source, dest;
  DWORD colour;
  bool linear, clamp;
};

class D3DRectangles : public D3DDeviceTest {
 protected:
  // The target after drawing the quad over its pattern, as a strip or as two listed triangles.
  std::vector<uint32_t> Drawn(IDirectDrawSurface7* target, int bits, const Quad& q, const States& s, bool strip) {
    Write(target, TargetPattern(bits));
    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, s.blend);
    device->SetRenderState(D3DRENDERSTATE_SRCBLEND, s.source);
    device->SetRenderState(D3DRENDERSTATE_DESTBLEND, s.dest);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, s.linear ? D3DTFG_LINEAR : D3DTFG_POINT);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, s.linear ? D3DTFN_LINEAR : D3DTFN_POINT);
    device->SetTextureStageState(0, D3DTSS_ADDRESS, s.clamp ? D3DTADDRESS_CLAMP : D3DTADDRESS_WRAP);
    const D3DLVERTEX v[4] = {{q.left, q.top, 0, 0, s.colour, 0, q.uLeft, q.vTop},
                             {q.right, q.top, 0, 0, s.colour, 0, q.uRight, q.vTop},
                             {q.left, q.bottom, 0, 0, s.colour, 0, q.uLeft, q.vBottom},
                             {q.right, q.bottom, 0, 0, s.colour, 0, q.uRight, q.vBottom}};
    D3DLVERTEX triangles[6] = {v[0], v[1], v[2], v[1], v[2], v[3]};
    D3DLVERTEX quad[4] = {v[0], v[1], v[2], v[3]};
    if (strip)
      EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_LVERTEX, quad, 4, 0), DD_OK);
    else
      EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, triangles, 6, 0), DD_OK);
    std::vector<uint32_t> pixels = Read(target);
    if (bits == 32)
      for (uint32_t& p : pixels) p &= 0xFFFFFFu;  // the unused byte of an XRGB target is not kept
    return pixels;
  }
};

TEST_F(D3DRectangles, StripQuadsLeaveThePixelsOfTheirTwoTriangles) {
  // Texel coordinates are in texels of a 32 by 32 texture.
  const Quad quads[] = {
      {"1:1", 8, 8, 40, 40, 0, 0, 32, 32},
      {"1:1 part of the texture", 3, 5, 19, 21, 16, 0, 32, 16},
      {"mirrored across", 8, 8, 40, 40, 32, 0, 0, 32},
      {"mirrored both ways", 8, 40, 40, 8, 32, 32, 0, 0},
      {"half-pixel position", 8.5f, 8.5f, 40.5f, 40.5f, 0, 0, 32, 32},
      {"sub-pixel position", 8.25f, 7.75f, 40.25f, 39.75f, 0, 0, 32, 32},
      {"doubled", 0, 0, 64, 64, 0, 0, 32, 32},
      {"shrunk by an odd ratio", 2, 3, 15.7f, 29.1f, 0, 0, 32, 32},
      {"stretched unevenly", 1.3f, 2.6f, 60.9f, 33.3f, 3, 5, 29, 22},
      {"clipped at every side", -10, -7, 70, 75, 0, 0, 32, 32},
      {"partly beyond the right", 50, 10, 82, 42, 0, 0, 32, 32},
      {"wholly outside", 70, 10, 90, 20, 0, 0, 32, 32},
      {"repeated texture", 0, 0, 64, 64, -16, -16, 48, 48},
      {"one pixel", 20, 20, 21, 21, 5, 5, 6, 6},
  };
  const States states[] = {
      {"opaque copy", false, D3DBLEND_ONE, D3DBLEND_ZERO, 0xFFFFFFFFu, false, true},
      {"keyed blend", true, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 0xFFFFFFFFu, false, true},
      {"tinted half alpha", true, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 0x80FF8040u, false, false},
      {"transparent", true, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 0x00FFFFFFu, false, true},
      {"premultiplied", true, D3DBLEND_ONE, D3DBLEND_INVSRCALPHA, 0xFFFFFFFFu, false, false},
      {"additive", true, D3DBLEND_SRCALPHA, D3DBLEND_DESTALPHA, 0xC0FFFFFFu, false, true},
      {"smoothed", true, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 0xFFFFFFFFu, true, true},
  };
  struct Formats {
    int targetBits;
    Format target, texture;
  };
  const Formats formats[] = {
      {32, Xrgb8888, Argb8888},
      {16, {16, 0xF800, 0x07E0, 0x001F, 0}, {16, 0x0F00, 0x00F0, 0x000F, 0xF000}},
  };
  for (const Formats& f : formats) {
    IDirectDrawSurface7* strip = Target(Side, Side, f.target);
    IDirectDrawSurface7* listed = Target(Side, Side, f.target);
    IDirectDrawSurface7* texture = Texture(32, 32, f.texture);
    Write(texture, TexturePattern(32, 32, f.texture.bits == 16));
    for (bool untextured : {false, true}) {
      for (bool viewport : {false, true}) {
        if (device) device->Release();
        device = nullptr;
        MakeDevice(strip);
        ASSERT_EQ(device->SetTexture(0, untextured ? nullptr : texture), DD_OK);
        // A viewport inside the target clips, and maps the pixel grid onto itself at 3/4.
        D3DVIEWPORT7 inner = {8, 4, 48, 48, 0, 1};
        if (viewport) {
          ASSERT_EQ(device->SetViewport(&inner), DD_OK);
        }
        for (const Quad& q : quads) {
          for (const States& s : states) {
            Quad inUnits = q;
            for (float* u : {&inUnits.uLeft, &inUnits.vTop, &inUnits.uRight, &inUnits.vBottom}) *u /= 32;
            const std::string what = std::string(q.name) + ", " + s.name + ", " + std::to_string(f.targetBits) +
                                     " bits" + (untextured ? ", untextured" : "") + (viewport ? ", viewport" : "");
            ASSERT_EQ(device->SetRenderTarget(strip, 0), DD_OK);
            const std::vector<uint32_t> fromStrip = Drawn(strip, f.targetBits, inUnits, s, true);
            ASSERT_EQ(device->SetRenderTarget(listed, 0), DD_OK);
            const std::vector<uint32_t> fromTriangles = Drawn(listed, f.targetBits, inUnits, s, false);
            EXPECT_EQ(FirstDifference(fromStrip, fromTriangles), "") << what;
          }
        }
      }
    }
  }
}

}  // namespace
