// The software rasteriser. Coverage follows Direct3D 7: pixel centres sit on integer coordinates, a pixel is
// inside when its centre is, left and top edges inclusive, right and bottom exclusive. Attributes are taken
// half a pixel further, inside the pixel, so that a 1:1 copy reads each texel once in either direction
// (mirrored copies included) instead of landing on texel edges.
#include "directx/d3d_rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "directx/ddraw7_surface.h"

namespace d3d {
namespace {

using ddraw7::PixelLayout;
using ddraw7::Surface7;

// 16-bit pixels to ARGB 8888, one table per layout in use (a handful at most).
const uint32_t* WideningTable(const PixelLayout& layout) {
  // A table is matched on all four channel masks, so two surfaces whose layouts have the same
  // masks share one table.
  struct Table {
    uint32_t red, green, blue, alpha;
    std::vector<uint32_t> values;
  };
  // The tables live for the rest of the program. Each Table sits behind its own unique_ptr, so
  // growing this vector never moves a Table, and pointers handed out earlier stay valid.
  static std::vector<std::unique_ptr<Table>> tables;
  for (const auto& t : tables) {
    if (t->red == layout.red && t->green == layout.green && t->blue == layout.blue && t->alpha == layout.alpha)
      return t->values.data();
  }
  auto table = std::make_unique<Table>();
  table->red = layout.red;
  table->green = layout.green;
  table->blue = layout.blue;
  table->alpha = layout.alpha;
  // One entry for each possible 16-bit pixel value: 65536 entries of 4 bytes, 256 KiB per layout.
  table->values.resize(65536);
  for (uint32_t p = 0; p < 65536; ++p) {
    uint32_t r, g, b, a;
    layout.Unpack(p, &r, &g, &b, &a);
    // Alpha goes in the top byte, then red, green and blue, which is the ARGB lane order every
    // other function here reads and writes.
    table->values[p] = (a << 24) | (r << 16) | (g << 8) | b;
  }
  tables.push_back(std::move(table));
  return tables.back()->values.data();
}

// int() truncates toward zero, which for a negative non-integer lands one above the floor. For
// example, -0.5 truncates to 0, is below it, and gives -1; 2.7 gives 2.
inline int FloorToInt(float v) {
  const int i = int(v);
  return (v < float(i)) ? i - 1 : i;
}

// This approximates a*b/255 for bytes while keeping the ends exact: 255*255 gives (65025+255)>>8 =
// 255, 0*b gives 0, and 128*255 gives 128.
inline uint32_t Mul8(uint32_t a, uint32_t b) { return (a * b + 255) >> 8; }

inline uint32_t Modulate(uint32_t texel, uint32_t diffuse) {
  // A white diffuse colour multiplies every channel by one, so the texel is returned as it is and
  // the four multiplies are skipped.
  if (diffuse == 0xFFFFFFFFu) return texel;
  return (Mul8(texel >> 24, diffuse >> 24) << 24) | (Mul8((texel >> 16) & 0xFF, (diffuse >> 16) & 0xFF) << 16) |
         (Mul8((texel >> 8) & 0xFF, (diffuse >> 8) & 0xFF) << 8) | Mul8(texel & 0xFF, diffuse & 0xFF);
}

// Everything a pixel needs, worked out once per primitive.
struct Pipeline {
  // The start of the target's pixels, with its pitch in bytes below.
  uint8_t* target = nullptr;
  int targetPitch = 0;
  int targetBits = 32;
  // Set only for a 16-bit target with the exact 5-6-5 masks; WriteTarget then packs with shifts
  // instead of calling the layout.
  bool target565 = false;
  const PixelLayout* targetLayout = nullptr;
  // Filled only for 16-bit targets; it is read only when targetBits is not 32.
  const uint32_t* targetWiden = nullptr;
  bool targetHasAlpha = false;

  // Null when there is no usable texture; ShadePixel then uses the diffuse colour alone.
  const uint8_t* texels = nullptr;
  int texPitch = 0, texBits = 32, texWidth = 0, texHeight = 0;
  const uint32_t* texWiden = nullptr;
  uint32_t texAlphaFill = 0;  // OR-ed into 32-bit texels of layouts without alpha
  // For each axis, wrap repeats the texture and otherwise clamps to the edge texel; linear picks
  // bilinear over nearest sampling.
  bool wrapU = false, wrapV = false, linear = false;

  // Null means no depth test and no depth writes at all.
  uint16_t* depth = nullptr;
  int depthPitch = 0;  // in 16-bit words
  DWORD zFunc = D3DCMP_ALWAYS;
  bool zWrite = false;

  bool blend = false;
  DWORD sourceBlend = D3DBLEND_ONE, destBlend = D3DBLEND_ZERO;
  // A half-open rectangle (right and bottom excluded) that Prepare has already clamped to the
  // target.
  int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
};

// Fills the pipeline from the state. It returns false, and the callers then draw nothing, when the
// target is missing, has no width or is itself a z-buffer, or when the clipped rectangle is empty.
bool Prepare(const RasterState& state, Pipeline* p) {
  Surface7* target = state.target;
  if (!target || target->Width() <= 0 || target->Layout().zBuffer) return false;
  p->target = target->Pixels();
  p->targetPitch = target->Pitch();
  p->targetLayout = &target->Layout();
  p->targetBits = p->targetLayout->bits;
  // A 16-bit target counts as 565 only by its masks, so a 16-bit layout with other masks goes
  // through Pack.
  p->target565 = p->targetBits == 16 && p->targetLayout->red == 0xF800 && p->targetLayout->green == 0x07E0 &&
                 p->targetLayout->blue == 0x001F;
  p->targetHasAlpha = p->targetLayout->alpha != 0;
  if (p->targetBits == 16) p->targetWiden = WideningTable(*p->targetLayout);
  if (Surface7* texture = state.texture; texture && texture->Width() > 0 && !texture->Layout().zBuffer) {
    p->texels = texture->Pixels();
    p->texPitch = texture->Pitch();
    p->texBits = texture->Layout().bits;
    p->texWidth = texture->Width();
    p->texHeight = texture->Height();
    if (p->texBits == 16) p->texWiden = WideningTable(texture->Layout());
    // A texture layout without alpha gets a full alpha byte forced into each 32-bit texel, so it
    // reads as opaque.
    p->texAlphaFill = texture->Layout().alpha ? 0 : 0xFF000000u;
  }
  p->wrapU = state.wrapU;
  p->wrapV = state.wrapV;
  p->linear = state.linear;
  // Depth is used only when testing is on and the depth surface is at least as large as the
  // target. That keeps the index y*pitch+x inside it for every pixel that survives clipping.
  if (state.depth && state.zTest && state.depth->Width() >= target->Width() && state.depth->Height() >= target->Height()) {
    p->depth = reinterpret_cast<uint16_t*>(state.depth->Pixels());
    // The pitch is stored in 16-bit words so that the depth index needs no byte arithmetic.
    p->depthPitch = state.depth->Pitch() / 2;
    p->zFunc = state.zFunc;
    p->zWrite = state.zWrite;
  }
  p->blend = state.blend;
  p->sourceBlend = state.sourceBlend;
  p->destBlend = state.destBlend;
  // The clip is clamped to the target. For example, a clip of -5..1000 on a 640-wide target
  // becomes 0..640.
  p->clipLeft = std::max(0, state.clipLeft);
  p->clipTop = std::max(0, state.clipTop);
  p->clipRight = std::min(target->Width(), state.clipRight);
  p->clipBottom = std::min(target->Height(), state.clipBottom);
  return p->clipLeft < p->clipRight && p->clipTop < p->clipBottom;
}

// Precondition: size > 0, which holds because texels is set only for a texture of positive width.
// C++ % keeps the sign of i, so -1 % 4 is -1 and is moved to 3; without wrap, -1 clamps to 0 and
// size clamps to size-1.
inline int Address(int i, int size, bool wrap) {
  if (wrap) {
    i %= size;
    return i < 0 ? i + size : i;
  }
  return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

inline uint32_t Texel(const Pipeline& p, int x, int y) {
  // Both coordinates arrive already addressed, so the row and column are inside the texture.
  const uint8_t* row = p.texels + size_t(y) * size_t(p.texPitch);
  if (p.texBits == 32) {
    uint32_t v;
    // memcpy reads the texel without assuming the row is aligned for uint32_t.
    std::memcpy(&v, row + 4 * x, 4);
    return v | p.texAlphaFill;
  }
  uint16_t v;
  std::memcpy(&v, row + 2 * x, 2);
  return p.texWiden[v];
}

// Blends each byte lane on its own: w=0 gives a and w=256 gives b. For example, ca=0, cb=255 and
// w=128 give 32640>>8 = 127.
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
  // Nearest sampling takes the texel containing (s, t), so s=3.9 reads texel 3.
  if (!p.linear) return Texel(p, Address(FloorToInt(s), p.texWidth, p.wrapU), Address(FloorToInt(t), p.texHeight, p.wrapV));
  // Texel centres lie at +0.5, so half a texel is subtracted to find the top-left neighbour. For
  // example, s=3.5 gives x0=3 with ws=0 (texel 3 exactly), and s=4.0 gives x0=3 with ws=128
  // (halfway between 3 and 4).
  const float fs = s - 0.5f, ft = t - 0.5f;
  const int x0 = FloorToInt(fs), y0 = FloorToInt(ft);
  // The fractions are below 1, so the weights fall in 0..255.
  const uint32_t ws = uint32_t((fs - float(x0)) * 256.0f), wt = uint32_t((ft - float(y0)) * 256.0f);
  const int xa = Address(x0, p.texWidth, p.wrapU), xb = Address(x0 + 1, p.texWidth, p.wrapU);
  const int ya = Address(y0, p.texHeight, p.wrapV), yb = Address(y0 + 1, p.texHeight, p.wrapV);
  const uint32_t top = Lerp8(Texel(p, xa, ya), Texel(p, xb, ya), ws);
  const uint32_t bottom = Lerp8(Texel(p, xa, yb), Texel(p, xb, yb), ws);
  return Lerp8(top, bottom, wt);
}

// D3DCMP_ALWAYS, and any value not listed here, passes.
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
  // Alpha is the top byte of each ARGB colour.
  const uint32_t sa = src >> 24, da = dst >> 24;
  auto all = [](uint32_t v) { return std::array<uint32_t, 4>{v, v, v, v}; };
  // Lane 0 is blue and lane 3 is alpha, the same order Blend walks the channels in.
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
    // A blend mode not listed here counts as ONE.
    default: return all(255);
  }
}

inline uint32_t Blend(const Pipeline& p, uint32_t src, uint32_t dst) {
  // The fast common case: classic alpha blending.
  if (p.sourceBlend == D3DBLEND_SRCALPHA && p.destBlend == D3DBLEND_INVSRCALPHA) {
    // Fully opaque and fully transparent sources take shortcuts; every other alpha goes through
    // the general path below.
    const uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
  }
  const std::array<uint32_t, 4> sf = Factor(p.sourceBlend, src, dst), df = Factor(p.destBlend, src, dst);
  uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    const uint32_t s = (src >> (8 * i)) & 0xFF, d = (dst >> (8 * i)) & 0xFF;
    // Each sum is clamped to 255. For example, ONE+ONE with source 200 and destination 100 gives
    // 300, which is stored as 255.
    out |= std::min<uint32_t>(255, Mul8(s, sf[size_t(i)]) + Mul8(d, df[size_t(i)])) << (8 * i);
  }
  return out;
}

inline uint32_t ReadTarget(const Pipeline& p, uint8_t* row, int x) {
  uint32_t v;
  if (p.targetBits == 32) {
    std::memcpy(&v, row + 4 * x, 4);
  } else {
    uint16_t w;
    std::memcpy(&w, row + 2 * x, 2);
    v = p.targetWiden[w];
  }
  // A target without alpha counts as opaque.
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
    // Keeps the top 5, 6 and 5 bits of red, green and blue, truncating the rest. For example,
    // green 0x80 becomes 0x400 in the 0x07E0 field.
    w = uint16_t(((argb >> 8) & 0xF800) | ((argb >> 5) & 0x07E0) | ((argb >> 3) & 0x001F));
  } else {
    // Pack takes red, green, blue, alpha in that order, unlike the ARGB lane order.
    w = uint16_t(p.targetLayout->Pack((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24));
  }
  std::memcpy(row + 2 * x, &w, 2);
}

inline uint32_t DepthValue(float z) {
  // !(z > 0) also catches NaN, so NaN maps to 0. Results run 0..65535, and 0.5 gives 32768.
  if (!(z > 0)) return 0;
  if (z >= 1) return 65535;
  return uint32_t(z * 65535.0f + 0.5f);
}

// The depth test runs before any texture or colour work, so a rejected pixel leaves both buffers
// untouched. A passing pixel writes its depth even when blending follows.
inline void ShadePixel(const Pipeline& p, int x, int y, float s, float t, uint32_t diffuse, float z) {
  if (p.depth) {
    uint16_t& stored = p.depth[size_t(y) * size_t(p.depthPitch) + size_t(x)];
    const uint32_t zv = DepthValue(z);
    if (!DepthPasses(p.zFunc, zv, stored)) return;
    if (p.zWrite) stored = uint16_t(zv);
  }
  uint8_t* row = p.target + size_t(y) * size_t(p.targetPitch);
  uint32_t colour = p.texels ? Modulate(Sample(p, s, t), diffuse) : diffuse;
  if (p.blend) colour = Blend(p, colour, ReadTarget(p, row, x));
  WriteTarget(p, row, x, colour);
}

// A linear function of screen position, f(x, y) = f0 + dx (x - x0) + dy (y - y0).
struct Plane {
  float f0 = 0, dx = 0, dy = 0;
  // f0 is the value at (x0, y0); DrawTriangle always passes vertex a's position there because f0
  // is a's value.
  float At(float x, float y, float x0, float y0) const { return f0 + dx * (x - x0) + dy * (y - y0); }
};

// Solves the gradient from the two edges leaving v[0], by Cramer's rule. area2 must equal ax*by -
// bx*ay, as DrawTriangle computes it. For example, v=(0,0),(2,0),(0,2) with values 0,2,0 gives
// area2=4, dx=1 and dy=0.
Plane MakePlane(const ScreenVertex* v[3], float f0, float f1, float f2, float area2) {
  const float ax = v[1]->x - v[0]->x, ay = v[1]->y - v[0]->y;
  const float bx = v[2]->x - v[0]->x, by = v[2]->y - v[0]->y;
  Plane p;
  p.f0 = f0;
  p.dx = ((f1 - f0) * by - (f2 - f0) * ay) / area2;
  p.dy = ((f2 - f0) * ax - (f1 - f0) * bx) / area2;
  return p;
}

inline float Channel(uint32_t c, int shift) { return float((c >> shift) & 0xFF); }

// Rounds to nearest and clamps, since an interpolated value can fall slightly outside 0..255.
inline uint32_t ToByte(float v) { return v <= 0 ? 0 : (v >= 255 ? 255 : uint32_t(v + 0.5f)); }

bool Finite(const ScreenVertex& v) {
  // fabs(NaN) < limit is false, so this rejects NaN and infinity in x and y. It also keeps the
  // later int(ceil(...)) conversions within int range. The colour is an integer and needs no
  // check.
  constexpr float limit = 1e7f;
  return std::fabs(v.x) < limit && std::fabs(v.y) < limit && std::isfinite(v.z) && std::isfinite(v.u) &&
         std::isfinite(v.v);
}

// x of the edge from a to b (a above b) at height y.
inline float EdgeX(const ScreenVertex& a, const ScreenVertex& b, float y) {
  // Callers guarantee b.y > a.y. In DrawTriangle, rows lie at or after ceil(top.y) and before
  // bottom.y, and each short edge is used only on its side of mid.y.
  return a.x + (y - a.y) * ((b.x - a.x) / (b.y - a.y));
}

}  // namespace

// Both windings draw, because the plane gradients divide by the signed area and each row's ends
// are sorted with min and max.
void DrawTriangle(const RasterState& state, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
  if (!Finite(a) || !Finite(b) || !Finite(c)) return;
  Pipeline p;
  if (!Prepare(state, &p)) return;
  const ScreenVertex* v[3] = {&a, &b, &c};
  const float area2 = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  // A zero area (collinear corners) or an overflowed area draws nothing, and it also keeps
  // MakePlane from dividing by zero.
  if (area2 == 0 || !std::isfinite(area2)) return;

  const float texW = float(p.texWidth), texH = float(p.texHeight);
  // Attributes are in texel units. Without a texture, texW and texH are 0, so these planes are
  // zero and unused.
  const Plane s = MakePlane(v, a.u * texW, b.u * texW, c.u * texW, area2);
  const Plane t = MakePlane(v, a.v * texH, b.v * texH, c.v * texH, area2);
  const Plane z = MakePlane(v, a.z, b.z, c.z, area2);
  // Flat shading, or one colour at all three corners: the first vertex's colour throughout.
  const bool constantColour = state.flat || (a.colour == b.colour && a.colour == c.colour);
  // The colour planes are built only when the colour varies, because solving them costs divisions.
  Plane channel[4];
  if (!constantColour) {
    for (int i = 0; i < 4; ++i)
      channel[i] = MakePlane(v, Channel(a.colour, 8 * i), Channel(b.colour, 8 * i), Channel(c.colour, 8 * i), area2);
  }

  // This sort must come after the planes are made, since MakePlane needs v[0] to be vertex a.
  std::sort(v, v + 3, [](const ScreenVertex* l, const ScreenVertex* r) { return l->y < r->y; });
  const ScreenVertex &top = *v[0], &mid = *v[1], &bottom = *v[2];
  // Pixel centres lie on integers, and ceil makes the top edge inclusive and the bottom exclusive.
  // For example, top.y=2.0 includes row 2, and bottom.y=5.0 gives rowEnd 5, which leaves row 5
  // out.
  const int rowFirst = std::max(p.clipTop, int(std::ceil(top.y)));
  const int rowEnd = std::min(p.clipBottom, int(std::ceil(bottom.y)));
  for (int y = rowFirst; y < rowEnd; ++y) {
    const float yc = float(y);
    const float xLong = EdgeX(top, bottom, yc);
    // Rows above mid.y use the top-mid edge, and the rest use mid-bottom.
    const float xShort = yc < mid.y ? EdgeX(top, mid, yc) : EdgeX(mid, bottom, yc);
    const float left = std::min(xLong, xShort), right = std::max(xLong, xShort);
    const int xFirst = std::max(p.clipLeft, int(std::ceil(left)));
    const int xEnd = std::min(p.clipRight, int(std::ceil(right)));
    if (xFirst >= xEnd) continue;
    // Attributes at the pixel's inner half-pixel point.
    const float sx = float(xFirst) + 0.5f, sy = yc + 0.5f;
    // Values at the row's first pixel; each step right adds the plane's dx, since the planes are
    // linear.
    const float s0 = s.At(sx, sy, a.x, a.y), t0 = t.At(sx, sy, a.x, a.y), z0 = z.At(sx, sy, a.x, a.y);
    // s.dx == 1 and t.dx == 0 mean exactly one texel per pixel along one texel row; white, no
    // blend, no depth and 32-bit on both sides leave nothing to compute.
    const bool fastCopy = constantColour && a.colour == 0xFFFFFFFFu && !p.blend && !p.depth && p.texels &&
                          !p.linear && p.texBits == 32 && p.targetBits == 32 && t.dx == 0 && s.dx == 1.0f;
    if (fastCopy) {
      // An unscaled, unturned opaque copy: one row of texels straight across.
      const int ty = Address(FloorToInt(t0), p.texHeight, p.wrapV);
      const uint8_t* texRow = p.texels + size_t(ty) * size_t(p.texPitch);
      uint32_t* out = reinterpret_cast<uint32_t*>(p.target + size_t(y) * size_t(p.targetPitch));
      // For example, s0=0.5 starts at texel 0, and k then steps through texels 1, 2 and so on,
      // each wrapped or clamped.
      const int sFirst = FloorToInt(s0);
      for (int x = xFirst, k = 0; x < xEnd; ++x, ++k) {
        uint32_t texel;
        std::memcpy(&texel, texRow + 4 * size_t(Address(sFirst + k, p.texWidth, p.wrapU)), 4);
        // The copy is forced opaque, as texAlphaFill and ReadTarget would treat it for an
        // alpha-less layout.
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
  // Steps along the longer axis, one pixel per step. A zero-length line has 0 steps and draws
  // nothing.
  const int steps = int(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
  const float texW = float(p.texWidth), texH = float(p.texHeight);
  // The last pixel is left out, as Direct3D leaves the end point of a line undrawn.
  for (int i = 0; i < steps; ++i) {
    // f runs from 0 up to (steps-1)/steps. For example, (0,0) to (3,1) gives x = 0,1,2 and y =
    // 0,0,1.
    const float f = float(i) / float(steps);
    // Adding 0.5 before flooring rounds to the nearest pixel centre.
    const int x = FloorToInt(a.x + dx * f + 0.5f), y = FloorToInt(a.y + dy * f + 0.5f);
    if (x < p.clipLeft || x >= p.clipRight || y < p.clipTop || y >= p.clipBottom) continue;
    const float u = a.u + (b.u - a.u) * f, v = a.v + (b.v - a.v) * f;
    // Only the first vertex's colour is used; texture coordinates and depth are interpolated.
    ShadePixel(p, x, y, u * texW, v * texH, a.colour, a.z + (b.z - a.z) * f);
  }
}

void DrawPoint(const RasterState& state, const ScreenVertex& a) {
  if (!Finite(a)) return;
  Pipeline p;
  if (!Prepare(state, &p)) return;
  // Rounds to the nearest integer pixel centre, as lines do.
  const int x = FloorToInt(a.x + 0.5f), y = FloorToInt(a.y + 0.5f);
  if (x < p.clipLeft || x >= p.clipRight || y < p.clipTop || y >= p.clipBottom) return;
  ShadePixel(p, x, y, a.u * float(p.texWidth), a.v * float(p.texHeight), a.colour, a.z);
}

}  // namespace d3d
