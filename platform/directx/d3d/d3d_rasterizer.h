// The software rasteriser under the Direct3D device: triangles, lines and points in screen space with
// Direct3D 7's conventions (pixel centres on integers, top-left fill rule), point or linear texture sampling
// with wrap or clamp, texture-times-diffuse colour and alpha, the blend factors, and a 16-bit z test.
#pragma once
#include <stdint.h>

#include <d3d.h>

namespace ddraw7 {
class Surface7;
}

namespace d3d {

// A vertex after transformation: screen pixels, z in 0..1, diffuse ARGB, texture coordinates.
struct ScreenVertex {
  float x, y, z;
  uint32_t colour;
  float u, v;
};

struct RasterState {
  ddraw7::Surface7* target = nullptr;
  ddraw7::Surface7* depth = nullptr;    // null: no z test
  ddraw7::Surface7* texture = nullptr;  // null: opaque white
  bool blend = false;
  DWORD sourceBlend = D3DBLEND_ONE, destBlend = D3DBLEND_ZERO;
  bool zTest = false, zWrite = false;
  DWORD zFunc = D3DCMP_LESSEQUAL;
  bool wrapU = false, wrapV = false;
  bool linear = false;
  bool flat = false;  // flat shading takes the first vertex's colour
  int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;  // the viewport, half-open
};

void DrawTriangle(const RasterState& state, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);
// The two triangles of a four-vertex strip, v[0] v[1] v[2] and v[1] v[2] v[3].
void DrawStripQuad(const RasterState& state, const ScreenVertex* v);
void DrawLine(const RasterState& state, const ScreenVertex& a, const ScreenVertex& b);
void DrawPoint(const RasterState& state, const ScreenVertex& a);

}  // namespace d3d
