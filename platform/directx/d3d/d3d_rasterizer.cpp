// The software rasteriser. Coverage follows Direct3D 7: pixel centres sit on integer coordinates, a pixel is
// inside when its centre is, left and top edges inclusive, right and bottom exclusive. Attributes are taken
// half a pixel further, inside the pixel, so that a 1:1 copy reads each texel once in either direction
// (mirrored copies included) instead of landing on texel edges.
#include "platform/directx/d3d/d3d_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/directx/d3d/d3d_pixel_pipeline.h"

namespace d3d {
namespace {

inline float Channel(uint32_t c, int shift) { return float((c >> shift) & 0xFF); }

inline uint32_t ToByte(float v) { return v <= 0 ? 0 : (v >= 255 ? 255 : uint32_t(v + 0.5f)); }

}  // namespace

void DrawTriangle(const RasterState& state, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
  if (!Finite(a) || !Finite(b) || !Finite(c)) return;
  Pipeline p;
  if (!Prepare(state, &p)) return;
  const ScreenVertex* v[3] = {&a, &b, &c};
  const float area2 = DoubleArea(a, b, c);
  if (area2 == 0 || !std::isfinite(area2)) return;

  Plane s, t;
  TexelPlanes(p, a, b, c, area2, &s, &t);
  const Plane z = MakePlane(v, a.z, b.z, c.z, area2);
  // Flat shading, or one colour at all three corners: the first vertex's colour throughout.
  const bool constantColour = state.flat || (a.colour == b.colour && a.colour == c.colour);
  Plane channel[4];
  if (!constantColour) {
    for (int i = 0; i < 4; ++i)
      channel[i] = MakePlane(v, Channel(a.colour, 8 * i), Channel(b.colour, 8 * i), Channel(c.colour, 8 * i), area2);
  }

  std::sort(v, v + 3, [](const ScreenVertex* l, const ScreenVertex* r) { return l->y < r->y; });
  const ScreenVertex &top = *v[0], &mid = *v[1], &bottom = *v[2];
  const int rowFirst = std::max(p.clipTop, int(std::ceil(top.y)));
  const int rowEnd = std::min(p.clipBottom, int(std::ceil(bottom.y)));
  for (int y = rowFirst; y < rowEnd; ++y) {
    const float yc = float(y);
    const float xLong = EdgeX(top, bottom, yc);
    const float xShort = yc < mid.y ? EdgeX(top, mid, yc) : EdgeX(mid, bottom, yc);
    const float left = std::min(xLong, xShort), right = std::max(xLong, xShort);
    const int xFirst = std::max(p.clipLeft, int(std::ceil(left)));
    const int xEnd = std::min(p.clipRight, int(std::ceil(right)));
    if (xFirst >= xEnd) continue;
    // Attributes at the pixel's inner half-pixel point.
    const float sx = float(xFirst) + 0.5f, sy = yc + 0.5f;
    const float s0 = s.At(sx, sy, a.x, a.y), t0 = t.At(sx, sy, a.x, a.y), z0 = z.At(sx, sy, a.x, a.y);
    const bool fastCopy = constantColour && a.colour == 0xFFFFFFFFu && !p.blend && !p.depth && p.texels &&
                          !p.linear && p.texBits == 32 && p.targetBits == 32 && t.dx == 0 && s.dx == 1.0f;
    if (fastCopy) {
      // An unscaled, unturned opaque copy: one row of texels straight across.
      const int ty = Address(FloorToInt(t0), p.texHeight, p.wrapV);
      const uint8_t* texRow = p.texels + size_t(ty) * size_t(p.texPitch);
      uint32_t* out = reinterpret_cast<uint32_t*>(p.target + size_t(y) * size_t(p.targetPitch));
      const int sFirst = FloorToInt(s0);
      for (int x = xFirst, k = 0; x < xEnd; ++x, ++k) {
        uint32_t texel;
        std::memcpy(&texel, texRow + 4 * size_t(Address(sFirst + k, p.texWidth, p.wrapU)), 4);
        out[x] = texel | 0xFF000000u;
      }
      continue;
    }
    for (int x = xFirst, k = 0; x < xEnd; ++x, ++k) {
      const float fk = float(k);
      uint32_t diffuse = a.colour;
      if (!constantColour) {
        diffuse = 0;
        for (int i = 0; i < 4; ++i)
          diffuse |= ToByte(channel[i].At(sx + fk, sy, a.x, a.y)) << (8 * i);
      }
      ShadePixel(p, x, y, s0 + s.dx * fk, t0 + t.dx * fk, diffuse, z0 + z.dx * fk);
    }
  }
}

void DrawLine(const RasterState& state, const ScreenVertex& a, const ScreenVertex& b) {
  if (!Finite(a) || !Finite(b)) return;
  Pipeline p;
  if (!Prepare(state, &p)) return;
  const float dx = b.x - a.x, dy = b.y - a.y;
  const int steps = int(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
  const float texW = float(p.texWidth), texH = float(p.texHeight);
  // The last pixel is left out, as Direct3D leaves the end point of a line undrawn.
  for (int i = 0; i < steps; ++i) {
    const float f = float(i) / float(steps);
    const int x = FloorToInt(a.x + dx * f + 0.5f), y = FloorToInt(a.y + dy * f + 0.5f);
    if (x < p.clipLeft || x >= p.clipRight || y < p.clipTop || y >= p.clipBottom) continue;
    const float u = a.u + (b.u - a.u) * f, v = a.v + (b.v - a.v) * f;
    ShadePixel(p, x, y, u * texW, v * texH, a.colour, a.z + (b.z - a.z) * f);
  }
}

void DrawPoint(const RasterState& state, const ScreenVertex& a) {
  if (!Finite(a)) return;
  Pipeline p;
  if (!Prepare(state, &p)) return;
  const int x = FloorToInt(a.x + 0.5f), y = FloorToInt(a.y + 0.5f);
  if (x < p.clipLeft || x >= p.clipRight || y < p.clipTop || y >= p.clipBottom) return;
  ShadePixel(p, x, y, a.u * float(p.texWidth), a.v * float(p.texHeight), a.colour, a.z);
}

}  // namespace d3d
