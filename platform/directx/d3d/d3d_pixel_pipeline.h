// What the rasteriser does to one pixel, shared by its triangle and rectangle paths: the state worked out once
// per primitive, texel fetch and sampling, modulation, the blend factors, target reads and writes, the z test,
// and the attribute planes with the edge arithmetic of the triangle set-up.
#pragma once
#include <stdint.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/directx/d3d/d3d_rasterizer.h"
#include "platform/directx/ddraw/ddraw7_surface.h"

namespace d3d {

struct Pipeline {
  uint8_t* target = nullptr;
  int targetPitch = 0;
  int targetBits = 32;
  bool target565 = false;
  const ddraw7::PixelLayout* targetLayout = nullptr;
  const uint32_t* targetWiden = nullptr;
  bool targetHasAlpha = false;

  const uint8_t* texels = nullptr;
  int texPitch = 0, texBits = 32, texWidth = 0, texHeight = 0;
  const uint32_t* texWiden = nullptr;
  uint32_t texAlphaFill = 0;  // OR-ed into 32-bit texels of layouts without alpha
  bool wrapU = false, wrapV = false, linear = false;

  uint16_t* depth = nullptr;
  int depthPitch = 0;  // in 16-bit words
  DWORD zFunc = D3DCMP_ALWAYS;
  bool zWrite = false;

  bool blend = false;
  DWORD sourceBlend = D3DBLEND_ONE, destBlend = D3DBLEND_ZERO;
  int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
};

// False when nothing can be drawn: no usable target, or a viewport outside it.
bool Prepare(const RasterState& state, Pipeline* p);

inline int FloorToInt(float v) {
  const int i = int(v);
  return (v < float(i)) ? i - 1 : i;
}

inline uint32_t Mul8(uint32_t a, uint32_t b) { return (a * b + 255) >> 8; }

inline uint32_t Modulate(uint32_t texel, uint32_t diffuse) {
  if (diffuse == 0xFFFFFFFFu) return texel;
  return (Mul8(texel >> 24, diffuse >> 24) << 24) | (Mul8((texel >> 16) & 0xFF, (diffuse >> 16) & 0xFF) << 16) |
         (Mul8((texel >> 8) & 0xFF, (diffuse >> 8) & 0xFF) << 8) | Mul8(texel & 0xFF, diffuse & 0xFF);
}

inline int Address(int i, int size, bool wrap) {
  if (wrap) {
    i %= size;
    return i < 0 ? i + size : i;
  }
  return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

inline const uint8_t* TexelRow(const Pipeline& p, int y) { return p.texels + size_t(y) * size_t(p.texPitch); }

// The texel at column x of a row, as ARGB 8888.
inline uint32_t TexelIn(const Pipeline& p, const uint8_t* row, int x) {
  if (p.texBits == 32) {
    uint32_t v;
    std::memcpy(&v, row + 4 * x, 4);
    return v | p.texAlphaFill;
  }
  uint16_t v;
  std::memcpy(&v, row + 2 * x, 2);
  return p.texWiden[v];
}

inline uint32_t Texel(const Pipeline& p, int x, int y) { return TexelIn(p, TexelRow(p, y), x); }

inline uint32_t Lerp8(uint32_t a, uint32_t b, uint32_t w) {  // w in 0..256
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= (((ca * (256 - w) + cb * w) >> 8) & 0xFF) << shift;
  }
  return out;
}

// The texel colour at texel-space coordinates (s, t).
inline uint32_t Sample(const Pipeline& p, float s, float t) {
  if (!p.linear)
    return Texel(p, Address(FloorToInt(s), p.texWidth, p.wrapU), Address(FloorToInt(t), p.texHeight, p.wrapV));
  const float fs = s - 0.5f, ft = t - 0.5f;
  const int x0 = FloorToInt(fs), y0 = FloorToInt(ft);
  const uint32_t ws = uint32_t((fs - float(x0)) * 256.0f), wt = uint32_t((ft - float(y0)) * 256.0f);
  const int xa = Address(x0, p.texWidth, p.wrapU), xb = Address(x0 + 1, p.texWidth, p.wrapU);
  const int ya = Address(y0, p.texHeight, p.wrapV), yb = Address(y0 + 1, p.texHeight, p.wrapV);
  const uint32_t top = Lerp8(Texel(p, xa, ya), Texel(p, xb, ya), ws);
  const uint32_t bottom = Lerp8(Texel(p, xa, yb), Texel(p, xb, yb), ws);
  return Lerp8(top, bottom, wt);
}

inline bool DepthPasses(DWORD func, uint32_t z, uint32_t stored) {
  switch (func) {
    case D3DCMP_NEVER: return false;
    case D3DCMP_LESS: return z < stored;
    case D3DCMP_EQUAL: return z == stored;
    case D3DCMP_LESSEQUAL: return z <= stored;
    case D3DCMP_GREATER: return z > stored;
    case D3DCMP_NOTEQUAL: return z != stored;
    case D3DCMP_GREATEREQUAL: return z >= stored;
    default: return true;
  }
}

// One blend factor for all four channels of a pixel (ARGB bytes in each lane).
inline std::array<uint32_t, 4> Factor(DWORD blend, uint32_t src, uint32_t dst) {
  const uint32_t sa = src >> 24, da = dst >> 24;
  auto all = [](uint32_t v) { return std::array<uint32_t, 4>{v, v, v, v}; };
  auto lanes = [](uint32_t c, bool invert) {
    std::array<uint32_t, 4> f;
    for (int i = 0; i < 4; ++i) {
      const uint32_t v = (c >> (8 * i)) & 0xFF;
      f[size_t(i)] = invert ? 255 - v : v;
    }
    return f;
  };
  switch (blend) {
    case D3DBLEND_ZERO: return all(0);
    case D3DBLEND_ONE: return all(255);
    case D3DBLEND_SRCCOLOR: return lanes(src, false);
    case D3DBLEND_INVSRCCOLOR: return lanes(src, true);
    case D3DBLEND_SRCALPHA: return all(sa);
    case D3DBLEND_INVSRCALPHA: return all(255 - sa);
    case D3DBLEND_DESTALPHA: return all(da);
    case D3DBLEND_INVDESTALPHA: return all(255 - da);
    case D3DBLEND_DESTCOLOR: return lanes(dst, false);
    case D3DBLEND_INVDESTCOLOR: return lanes(dst, true);
    default: return all(255);
  }
}

inline bool ClassicAlphaBlend(const Pipeline& p) {
  return p.sourceBlend == D3DBLEND_SRCALPHA && p.destBlend == D3DBLEND_INVSRCALPHA;
}

inline uint32_t Blend(const Pipeline& p, uint32_t src, uint32_t dst) {
  // The fast common case: classic alpha blending.
  if (ClassicAlphaBlend(p)) {
    const uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
  }
  const std::array<uint32_t, 4> sf = Factor(p.sourceBlend, src, dst), df = Factor(p.destBlend, src, dst);
  uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    const uint32_t s = (src >> (8 * i)) & 0xFF, d = (dst >> (8 * i)) & 0xFF;
    out |= std::min<uint32_t>(255, Mul8(s, sf[size_t(i)]) + Mul8(d, df[size_t(i)])) << (8 * i);
  }
  return out;
}

inline uint8_t* TargetRow(const Pipeline& p, int y) { return p.target + size_t(y) * size_t(p.targetPitch); }

inline uint32_t ReadTarget(const Pipeline& p, const uint8_t* row, int x) {
  uint32_t v;
  if (p.targetBits == 32) {
    std::memcpy(&v, row + 4 * x, 4);
  } else {
    uint16_t w;
    std::memcpy(&w, row + 2 * x, 2);
    v = p.targetWiden[w];
  }
  return p.targetHasAlpha ? v : (v | 0xFF000000u);  // a target without alpha counts as opaque
}

inline void WriteTarget(const Pipeline& p, uint8_t* row, int x, uint32_t argb) {
  if (p.targetBits == 32) {
    const uint32_t v = p.targetHasAlpha ? argb : (argb | 0xFF000000u);
    std::memcpy(row + 4 * x, &v, 4);
    return;
  }
  uint16_t w;
  if (p.target565) {
    w = uint16_t(((argb >> 8) & 0xF800) | ((argb >> 5) & 0x07E0) | ((argb >> 3) & 0x001F));
  } else {
    w = uint16_t(p.targetLayout->Pack((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24));
  }
  std::memcpy(row + 2 * x, &w, 2);
}

inline uint32_t DepthValue(float z) {
  if (!(z > 0)) return 0;
  if (z >= 1) return 65535;
  return uint32_t(z * 65535.0f + 0.5f);
}

inline void ShadePixel(const Pipeline& p, int x, int y, float s, float t, uint32_t diffuse, float z) {
  if (p.depth) {
    uint16_t& stored = p.depth[size_t(y) * size_t(p.depthPitch) + size_t(x)];
    const uint32_t zv = DepthValue(z);
    if (!DepthPasses(p.zFunc, zv, stored)) return;
    if (p.zWrite) stored = uint16_t(zv);
  }
  uint8_t* row = TargetRow(p, y);
  uint32_t colour = p.texels ? Modulate(Sample(p, s, t), diffuse) : diffuse;
  if (p.blend) colour = Blend(p, colour, ReadTarget(p, row, x));
  WriteTarget(p, row, x, colour);
}

// A linear function of screen position, f(x, y) = f0 + dx (x - x0) + dy (y - y0).
struct Plane {
  float f0 = 0, dx = 0, dy = 0;
  float At(float x, float y, float x0, float y0) const { return f0 + dx * (x - x0) + dy * (y - y0); }
};

inline Plane MakePlane(const ScreenVertex* const v[3], float f0, float f1, float f2, float area2) {
  const float ax = v[1]->x - v[0]->x, ay = v[1]->y - v[0]->y;
  const float bx = v[2]->x - v[0]->x, by = v[2]->y - v[0]->y;
  Plane p;
  p.f0 = f0;
  p.dx = ((f1 - f0) * by - (f2 - f0) * ay) / area2;
  p.dy = ((f2 - f0) * ax - (f1 - f0) * bx) / area2;
  return p;
}

// Twice the signed area of the triangle a, b, c.
inline float DoubleArea(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// The planes of s and t (texel units) over the triangle a, b, c, taken from a.
inline void TexelPlanes(const Pipeline& p, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                        float area2, Plane* s, Plane* t) {
  const ScreenVertex* v[3] = {&a, &b, &c};
  const float texW = float(p.texWidth), texH = float(p.texHeight);
  *s = MakePlane(v, a.u * texW, b.u * texW, c.u * texW, area2);
  *t = MakePlane(v, a.v * texH, b.v * texH, c.v * texH, area2);
}

inline bool Finite(const ScreenVertex& v) {
  constexpr float limit = 1e7f;
  return std::fabs(v.x) < limit && std::fabs(v.y) < limit && std::isfinite(v.z) && std::isfinite(v.u) &&
         std::isfinite(v.v);
}

// x of the edge from a to b (a above b) at height y.
inline float EdgeX(const ScreenVertex& a, const ScreenVertex& b, float y) {
  return a.x + (y - a.y) * ((b.x - a.x) / (b.y - a.y));
}

}  // namespace d3d
