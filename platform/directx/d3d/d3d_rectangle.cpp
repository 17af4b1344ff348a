// Quads drawn as a four-vertex strip. An axis-aligned quad whose texture runs along its sides (a picture drawn
// unturned, scaled or not) is filled row by row with its coverage and attributes worked out exactly as the
// triangle path works out those of its two triangles, so the pixels are the same. An exact 1:1 mapping makes
// every row one span stepping through whole texels; others cut each row at the diagonal into the triangles'
// spans. Opaque, keyed and plain 32-bit copies take tight loops. Every other quad goes to the triangle path.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/directx/d3d/d3d_pixel_pipeline.h"

namespace d3d {
namespace {

// One of the quad's two triangles as the triangle path sets it up: its first vertex and its texel planes.
struct Half {
  const ScreenVertex* origin;
  Plane s, t;
};

struct Span {
  int first, end;
};

// Coordinates this close to the 1/256 grid, and this small, keep every sum of the set-up exact in floats.
bool OnGrid(float v) {
  if (!(std::fabs(v) < 4096.0f)) return false;
  const float steps = v * 256.0f;
  return steps == float(int(steps));
}

// Four pixels at a time (the compiler's vector extension: SSE2 or NEON registers).
typedef uint32_t Lanes __attribute__((vector_size(16)));

// out[i] = in[i] | fill: an opaque copy, a plain one when fill is 0.
void CopyRow(uint32_t* out, const uint32_t* in, int n, uint32_t fill) {
  if (!fill) {
    std::memcpy(out, in, size_t(n) * sizeof *out);
    return;
  }
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    Lanes v;
    std::memcpy(&v, in + i, sizeof v);
    v |= fill;
    std::memcpy(out + i, &v, sizeof v);
  }
  for (; i < n; ++i) out[i] = in[i] | fill;
}

// A classic alpha blend of in[i] | texelFill over out[i]: opaque texels replace the target and keyed ones
// (alpha 0) leave it, four at a time; the few partly transparent ones are blended one by one afterwards.
// opaque: what a target without alpha ORs into each pixel it is given.
void BlendRow(const Pipeline& p, uint32_t* out, const uint32_t* in, int n, uint32_t texelFill, uint32_t opaque) {
  Lanes partial = {0, 0, 0, 0};
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    Lanes texel, target;
    std::memcpy(&texel, in + i, sizeof texel);
    std::memcpy(&target, out + i, sizeof target);
    texel |= texelFill;
    const Lanes alpha = texel >> 24;
    const Lanes full = (Lanes)(alpha == 255);
    target = (full & (texel | opaque)) | (~full & target);
    std::memcpy(out + i, &target, sizeof target);
    partial |= ~full & (Lanes)(alpha != 0);
  }
  const bool blendEarlier = (partial[0] | partial[1] | partial[2] | partial[3]) != 0;
  for (int k = blendEarlier ? 0 : i; k < n; ++k) {
    const uint32_t texel = in[k] | texelFill, alpha = texel >> 24;
    if (alpha == 255 && k >= i)
      out[k] = texel | opaque;
    else if (alpha != 0 && alpha != 255)
      out[k] = Blend(p, texel, out[k] | opaque) | opaque;
  }
}

// The pixels [first, end) of one row, the texel of the k-th given by texelAt(k); what ShadePixel does without
// a z test, with the common 32-bit cases taken straight.
template <typename TexelAt>
void ShadeRow(const Pipeline& p, uint8_t* row, Span span, uint32_t diffuse, TexelAt texelAt) {
  const uint32_t opaque = p.targetHasAlpha ? 0 : 0xFF000000u;
  const bool plain32 = p.texels && p.targetBits == 32 && diffuse == 0xFFFFFFFFu;
  uint32_t* out = reinterpret_cast<uint32_t*>(row);
  if (plain32 && !p.blend) {
    for (int x = span.first, k = 0; x < span.end; ++x, ++k) out[x] = texelAt(k) | opaque;
    return;
  }
  if (plain32 && ClassicAlphaBlend(p)) {
    // Keyed texels (alpha 0) leave the target as it is; opaque ones replace it.
    for (int x = span.first, k = 0; x < span.end; ++x, ++k) {
      const uint32_t texel = texelAt(k), alpha = texel >> 24;
      if (alpha == 255)
        out[x] = texel | opaque;
      else if (alpha != 0)
        WriteTarget(p, row, x, Blend(p, texel, ReadTarget(p, row, x)));
    }
    return;
  }
  for (int x = span.first, k = 0; x < span.end; ++x, ++k) {
    uint32_t colour = p.texels ? Modulate(texelAt(k), diffuse) : diffuse;
    if (p.blend) colour = Blend(p, colour, ReadTarget(p, row, x));
    WriteTarget(p, row, x, colour);
  }
}

// A span whose texel column is a whole number stepping by `step` from `column` at its first pixel.
void ShadeWholeTexels(const Pipeline& p, uint8_t* row, Span span, uint32_t diffuse, int texelRow, int column,
                      int step) {
  if (!p.texels) {
    ShadeRow(p, row, span, diffuse, [](int) { return 0u; });
    return;
  }
  const uint8_t* texels = TexelRow(p, texelRow);
  const int last = column + step * (span.end - span.first - 1);
  if (std::min(column, last) >= 0 && std::max(column, last) < p.texWidth) {
    if (p.texBits == 32) {
      const uint32_t* in = reinterpret_cast<const uint32_t*>(texels) + column;
      const uint32_t fill = p.texAlphaFill;
      uint32_t* out = reinterpret_cast<uint32_t*>(row) + span.first;
      const uint32_t opaque = p.targetHasAlpha ? 0 : 0xFF000000u;
      const bool plain32 = p.targetBits == 32 && diffuse == 0xFFFFFFFFu;
      // Nothing reads the unused byte of a target without alpha, so an opaque copy onto one is a plain copy.
      if (step == 1 && plain32 && !p.blend)
        CopyRow(out, in, span.end - span.first, p.targetHasAlpha ? fill : 0);
      else if (step == 1 && plain32 && ClassicAlphaBlend(p))
        BlendRow(p, out, in, span.end - span.first, fill, opaque);
      else if (step == 1)
        ShadeRow(p, row, span, diffuse, [in, fill](int k) { return in[k] | fill; });
      else
        ShadeRow(p, row, span, diffuse, [in, fill](int k) { return in[-k] | fill; });
    } else {
      ShadeRow(p, row, span, diffuse, [&](int k) { return TexelIn(p, texels, column + step * k); });
    }
    return;
  }
  ShadeRow(p, row, span, diffuse,
           [&](int k) { return TexelIn(p, texels, Address(column + step * k, p.texWidth, p.wrapU)); });
}

// A span sampled as the triangle path samples it: attributes from the half's planes at the first pixel,
// stepped in floats.
void ShadeSampled(const Pipeline& p, uint8_t* row, Span span, float sy, uint32_t diffuse, const Half& half) {
  const float sx = float(span.first) + 0.5f;
  const float s0 = half.s.At(sx, sy, half.origin->x, half.origin->y);
  const float t0 = half.t.At(sx, sy, half.origin->x, half.origin->y);
  ShadeRow(p, row, span, diffuse, [&](int k) {
    const float fk = float(k);
    return Sample(p, s0 + half.s.dx * fk, t0 + half.t.dx * fk);
  });
}

// The pixels of a row between two edges at x = one and x = other, as the triangle path covers them.
Span SpanBetween(const Pipeline& p, float one, float other) {
  return {std::max(p.clipLeft, int(std::ceil(std::min(one, other)))),
          std::min(p.clipRight, int(std::ceil(std::max(one, other))))};
}

// False when the quad is not one this path fills.
bool DrawRectangle(const RasterState& state, const ScreenVertex* v) {
  const ScreenVertex &v0 = v[0], &v1 = v[1], &v2 = v[2], &v3 = v[3];
  if (!Finite(v0) || !Finite(v1) || !Finite(v2) || !Finite(v3)) return false;
  if (!(v0.y == v1.y && v2.y == v3.y && v0.x == v2.x && v1.x == v3.x)) return false;
  if (!(v0.u == v2.u && v1.u == v3.u && v0.v == v1.v && v2.v == v3.v)) return false;
  // Each triangle takes its first vertex's colour: v0's and v1's.
  const bool oneColour =
      v0.colour == v1.colour && (state.flat || (v0.colour == v2.colour && v0.colour == v3.colour));
  if (!oneColour) return false;
  Pipeline p;
  if (!Prepare(state, &p)) return true;
  if (p.depth) return false;
  const float areaA = DoubleArea(v0, v1, v2), areaB = DoubleArea(v1, v2, v3);
  if (areaA == 0 || areaB == 0 || !std::isfinite(areaA) || !std::isfinite(areaB)) return true;
  Half a{&v0, {}, {}}, b{&v1, {}, {}};
  TexelPlanes(p, v0, v1, v2, areaA, &a.s, &a.t);
  TexelPlanes(p, v1, v2, v3, areaB, &b.s, &b.t);
  // Whole texel steps where both halves hold one exact 1:1 mapping along the rows and none across them.
  // With the corners on the grid, the diagonal never strays outside the quad, so every row is one span.
  const bool wholeTexels =
      OnGrid(v0.x) && OnGrid(v1.x) && OnGrid(v0.y) && OnGrid(v2.y) && p.clipRight <= 4096 && p.clipBottom <= 4096 &&
      (!p.texels || (!p.linear && std::fabs(a.s.dx) == 1.0f && b.s.dx == a.s.dx && a.s.dy == 0 && b.s.dy == 0 &&
                     a.t.dx == 0 && b.t.dx == 0 && a.t.dy == b.t.dy && OnGrid(a.s.f0) && OnGrid(b.s.f0) &&
                     b.s.f0 - a.s.f0 == a.s.dx * (v1.x - v0.x)));
  const uint32_t diffuse = v0.colour;
  const int rowFirst = std::max(p.clipTop, int(std::ceil(std::min(v0.y, v2.y))));
  const int rowEnd = std::min(p.clipBottom, int(std::ceil(std::max(v0.y, v2.y))));
  if (wholeTexels) {
    const Span span = SpanBetween(p, v0.x, v1.x);
    if (span.first >= span.end) return true;
    const int column = FloorToInt(a.s.At(float(span.first) + 0.5f, 0.5f, v0.x, v0.y)), step = int(a.s.dx);
    for (int y = rowFirst; y < rowEnd; ++y) {
      const float sy = float(y) + 0.5f;
      const int texelRow = p.texels ? Address(FloorToInt(a.t.At(0.5f, sy, v0.x, v0.y)), p.texHeight, p.wrapV) : 0;
      ShadeWholeTexels(p, TargetRow(p, y), span, diffuse, texelRow, column, step);
    }
    return true;
  }
  const ScreenVertex& upper = v1.y < v2.y ? v1 : v2;
  const ScreenVertex& lower = v1.y < v2.y ? v2 : v1;
  for (int y = rowFirst; y < rowEnd; ++y) {
    const float yc = float(y), diagonal = EdgeX(upper, lower, yc);
    const Span spanA = SpanBetween(p, v0.x, diagonal), spanB = SpanBetween(p, v1.x, diagonal);
    uint8_t* row = TargetRow(p, y);
    if (spanA.first < spanA.end) ShadeSampled(p, row, spanA, yc + 0.5f, diffuse, a);
    if (spanB.first < spanB.end) ShadeSampled(p, row, spanB, yc + 0.5f, diffuse, b);
  }
  return true;
}

}  // namespace

void DrawStripQuad(const RasterState& state, const ScreenVertex* v) {
  if (DrawRectangle(state, v)) return;
  DrawTriangle(state, v[0], v[1], v[2]);
  DrawTriangle(state, v[1], v[2], v[3]);
}

}  // namespace d3d
