// The software Direct3D 7 device. Vertices are transformed by world × view × projection (row vectors), mapped
// through the viewport with y down, and handed to the rasteriser as triangles, lines or points; lighting,
// fog and clipping against the depth range are not part of it (the engine draws lit vertices at z 0).
#include "platform/directx/d3d/d3d_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/directx/com_object.h"
#include "platform/directx/d3d/d3d_rasterizer.h"
#include "platform/directx/ddraw/ddraw7_surface.h"

namespace d3d {
namespace {

using ddraw7::Surface7;

D3DMATRIX Identity() {
  D3DMATRIX m = {};
  m._11 = m._22 = m._33 = m._44 = 1;
  return m;
}

// Row by row, four columns at a time; each element is summed in the order 0 + a0 b0 + a1 b1 + a2 b2 + a3 b3.
D3DMATRIX Multiply(const D3DMATRIX& a, const D3DMATRIX& b) {
  typedef float Row __attribute__((vector_size(16)));
  float x[16];
  std::memcpy(x, &a, sizeof x);
  Row y[4];
  std::memcpy(y, &b, sizeof y);
  Row rows[4];
  for (int r = 0; r < 4; ++r) {
    Row sum = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) sum += x[4 * r + k] * y[k];
    rows[r] = sum;
  }
  D3DMATRIX out;
  std::memcpy(&out, rows, sizeof out);
  return out;
}

// std::nearbyint without its cost: adding and taking away 1.5 * 2^23 leaves a float of magnitude below 2^22
// rounded to a whole number in the current rounding mode, as nearbyint does, sign of zero included.
float RoundToWhole(float v) {
  if (!(std::fabs(v) < 4194304.0f)) return std::nearbyint(v);
  const float shifted = v + 12582912.0f;
  return std::copysign(shifted - 12582912.0f, v);
}

class Device7 final : public platform::ComObject<Device7, IDirect3DDevice7> {
 public:
  explicit Device7(Surface7* surface) : target(surface) {
    target->AddRef();
    viewport = {0, 0, DWORD(target->Width()), DWORD(target->Height()), 0.0f, 1.0f};
    renderStates.fill(0);
    renderStates[D3DRENDERSTATE_ZENABLE] = target->DepthSurface() ? D3DZB_TRUE : D3DZB_FALSE;
    renderStates[D3DRENDERSTATE_SHADEMODE] = D3DSHADE_GOURAUD;
    renderStates[D3DRENDERSTATE_ZWRITEENABLE] = TRUE;
    renderStates[D3DRENDERSTATE_SRCBLEND] = D3DBLEND_ONE;
    renderStates[D3DRENDERSTATE_DESTBLEND] = D3DBLEND_ZERO;
    renderStates[D3DRENDERSTATE_ZFUNC] = D3DCMP_LESSEQUAL;
    renderStates[D3DRENDERSTATE_CLIPPING] = TRUE;
    renderStates[D3DRENDERSTATE_LIGHTING] = TRUE;
    renderStates[D3DRENDERSTATE_COLORVERTEX] = TRUE;
    stageStates.fill(0);
    stageStates[D3DTSS_COLOROP] = D3DTOP_MODULATE;
    stageStates[D3DTSS_ALPHAOP] = D3DTOP_SELECTARG1;
    stageStates[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
    stageStates[D3DTSS_ADDRESS] = stageStates[D3DTSS_ADDRESSU] = stageStates[D3DTSS_ADDRESSV] = D3DTADDRESS_WRAP;
    stageStates[D3DTSS_MAGFILTER] = D3DTFG_POINT;
    stageStates[D3DTSS_MINFILTER] = D3DTFN_POINT;
    world = view = projection = combined = Identity();
  }
  Device7(const Device7&) = delete;
  Device7& operator=(const Device7&) = delete;


  HRESULT BeginScene() override {
    if (inScene) return D3DERR_SCENE_IN_SCENE;
    inScene = true;
    return DD_OK;
  }
  HRESULT EndScene() override {
    if (!inScene) return D3DERR_SCENE_NOT_IN_SCENE;
    inScene = false;
    return DD_OK;
  }

  HRESULT Clear(DWORD count, LPD3DRECT rects, DWORD flags, D3DCOLOR colour, D3DVALUE z, DWORD) override;
  HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, LPD3DMATRIX matrix) override;
  HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, LPD3DMATRIX matrix) override;
  HRESULT SetViewport(LPD3DVIEWPORT7 given) override;
  HRESULT SetRenderTarget(LPDIRECTDRAWSURFACE7 surface, DWORD) override;

  HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override {
    if (DWORD(state) >= renderStates.size()) return DDERR_INVALIDPARAMS;
    renderStates[state] = value;
    return DD_OK;
  }
  HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value) override {
    if (stage != 0 || DWORD(state) >= stageStates.size()) return DDERR_INVALIDPARAMS;
    stageStates[state] = value;
    // The old single address state sets both directions.
    if (state == D3DTSS_ADDRESS) stageStates[D3DTSS_ADDRESSU] = stageStates[D3DTSS_ADDRESSV] = value;
    return DD_OK;
  }
  HRESULT SetTexture(DWORD stage, LPDIRECTDRAWSURFACE7 surface) override {
    if (stage != 0) return DDERR_INVALIDPARAMS;
    auto* given = static_cast<Surface7*>(surface);
    if (given && !(given->Caps() & DDSCAPS_TEXTURE)) return DDERR_INVALIDPARAMS;
    if (given) given->AddRef();
    if (texture) texture->Release();
    texture = given;
    return DD_OK;
  }
  HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, DWORD vertexFormat, LPVOID vertices, DWORD count, DWORD) override;
  HRESULT PreLoad(LPDIRECTDRAWSURFACE7 surface) override { return surface ? DD_OK : DDERR_INVALIDPARAMS; }

 private:
  friend class platform::ComObject<Device7, IDirect3DDevice7>;
  ~Device7() {
    if (texture) texture->Release();
    target->Release();
  }
  RasterState CurrentRasterState();
  ScreenVertex Transform(const D3DLVERTEX& v) const;

  Surface7* target;
  Surface7* texture = nullptr;
  bool inScene = false;
  D3DVIEWPORT7 viewport;
  std::array<DWORD, 256> renderStates;
  std::array<DWORD, 32> stageStates;
  D3DMATRIX world, view, projection, combined;
  // The world before the last one with its product, while view and projection stay: the pictures put their
  // world back after every draw.
  D3DMATRIX previousWorld, previousCombined;
  bool previousValid = false;
};

HRESULT Device7::SetTransform(D3DTRANSFORMSTATETYPE state, LPD3DMATRIX matrix) {
  if (!matrix) return DDERR_INVALIDPARAMS;
  switch (state) {
    case D3DTRANSFORMSTATE_WORLD:
      if (previousValid && std::memcmp(matrix, &previousWorld, sizeof previousWorld) == 0) {
        std::swap(world, previousWorld);
        std::swap(combined, previousCombined);
        return DD_OK;
      }
      previousWorld = world;
      previousCombined = combined;
      previousValid = true;
      world = *matrix;
      break;
    case D3DTRANSFORMSTATE_VIEW: view = *matrix; previousValid = false; break;
    case D3DTRANSFORMSTATE_PROJECTION: projection = *matrix; previousValid = false; break;
    default: return DDERR_INVALIDPARAMS;
  }
  combined = Multiply(Multiply(world, view), projection);
  return DD_OK;
}

HRESULT Device7::GetTransform(D3DTRANSFORMSTATETYPE state, LPD3DMATRIX matrix) {
  if (!matrix) return DDERR_INVALIDPARAMS;
  switch (state) {
    case D3DTRANSFORMSTATE_WORLD: *matrix = world; return DD_OK;
    case D3DTRANSFORMSTATE_VIEW: *matrix = view; return DD_OK;
    case D3DTRANSFORMSTATE_PROJECTION: *matrix = projection; return DD_OK;
    default: return DDERR_INVALIDPARAMS;
  }
}

HRESULT Device7::SetViewport(LPD3DVIEWPORT7 given) {
  if (!given || given->dwWidth == 0 || given->dwHeight == 0) return DDERR_INVALIDPARAMS;
  if (uint64_t(given->dwX) + given->dwWidth > uint64_t(target->Width()) ||
      uint64_t(given->dwY) + given->dwHeight > uint64_t(target->Height()))
    return DDERR_INVALIDPARAMS;
  viewport = *given;
  return DD_OK;
}

HRESULT Device7::SetRenderTarget(LPDIRECTDRAWSURFACE7 surface, DWORD) {
  auto* given = static_cast<Surface7*>(surface);
  if (!given || !(given->Caps() & DDSCAPS_3DDEVICE)) return DDERR_INVALIDPARAMS;
  given->AddRef();
  target->Release();
  target = given;
  return DD_OK;
}

HRESULT Device7::Clear(DWORD count, LPD3DRECT rects, DWORD flags, D3DCOLOR colour, D3DVALUE z, DWORD) {
  if (target->IsLost() != DD_OK) return DDERR_SURFACELOST;
  if (target->Busy()) return DDERR_SURFACEBUSY;
  Surface7* depth = target->DepthSurface();
  if ((flags & D3DCLEAR_ZBUFFER) && !depth) return DDERR_INVALIDPARAMS;
  // The viewport, cut to the target: a render target set later may be smaller than the viewport.
  const D3DRECT whole = {LONG(viewport.dwX), LONG(viewport.dwY),
                         std::min<LONG>(LONG(viewport.dwX + viewport.dwWidth), target->Width()),
                         std::min<LONG>(LONG(viewport.dwY + viewport.dwHeight), target->Height())};
  const DWORD n = rects ? count : 1;
  const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF, a = colour >> 24;
  const uint32_t packed = target->Layout().Pack(r, g, b, a);
  const float zc = z <= 0 ? 0.0f : (z >= 1 ? 1.0f : z);
  const uint16_t zValue = uint16_t(zc * 65535.0f + 0.5f);
  for (DWORD i = 0; i < n; ++i) {
    const D3DRECT& given = rects ? rects[i] : whole;
    const RECT area = {std::max(given.x1, whole.x1), std::max(given.y1, whole.y1), std::min(given.x2, whole.x2),
                       std::min(given.y2, whole.y2)};
    if (area.left >= area.right || area.top >= area.bottom) continue;  // wholly outside the viewport
    if (flags & D3DCLEAR_TARGET) target->Fill(area, packed);
    if (flags & D3DCLEAR_ZBUFFER) {
      const RECT zArea = {area.left, area.top, std::min<LONG>(area.right, depth->Width()),
                          std::min<LONG>(area.bottom, depth->Height())};
      if (zArea.left < zArea.right && zArea.top < zArea.bottom) depth->Fill(zArea, zValue);
    }
  }
  return DD_OK;
}

RasterState Device7::CurrentRasterState() {
  RasterState s;
  s.target = target;
  s.depth = target->DepthSurface();
  s.texture = texture && texture->IsLost() == DD_OK && !texture->Busy() ? texture : nullptr;
  s.blend = renderStates[D3DRENDERSTATE_ALPHABLENDENABLE] != 0;
  s.sourceBlend = renderStates[D3DRENDERSTATE_SRCBLEND];
  s.destBlend = renderStates[D3DRENDERSTATE_DESTBLEND];
  s.zTest = renderStates[D3DRENDERSTATE_ZENABLE] != D3DZB_FALSE;
  s.zWrite = renderStates[D3DRENDERSTATE_ZWRITEENABLE] != 0;
  s.zFunc = renderStates[D3DRENDERSTATE_ZFUNC];
  s.wrapU = stageStates[D3DTSS_ADDRESSU] == D3DTADDRESS_WRAP;
  s.wrapV = stageStates[D3DTSS_ADDRESSV] == D3DTADDRESS_WRAP;
  s.linear = stageStates[D3DTSS_MAGFILTER] == D3DTFG_LINEAR || stageStates[D3DTSS_MINFILTER] == D3DTFN_LINEAR;
  s.flat = renderStates[D3DRENDERSTATE_SHADEMODE] == D3DSHADE_FLAT;
  s.clipLeft = int(viewport.dwX);
  s.clipTop = int(viewport.dwY);
  s.clipRight = int(viewport.dwX + viewport.dwWidth);
  s.clipBottom = int(viewport.dwY + viewport.dwHeight);
  return s;
}

ScreenVertex Device7::Transform(const D3DLVERTEX& v) const {
  // x, y, z and w at once, each summed as v.x m1 + v.y m2 + v.z m3 + m4.
  typedef float Row __attribute__((vector_size(16)));
  Row m[4];
  std::memcpy(m, &combined._11, sizeof m);
  Row position = v.x * m[0] + v.y * m[1] + v.z * m[2] + m[3];
  const float w = position[3];
  if (w != 0 && w != 1) position /= w;  // x / 1 is x: the orthographic views skip the division
  ScreenVertex out;
  out.x = float(viewport.dwX) + (position[0] + 1.0f) * 0.5f * float(viewport.dwWidth);
  out.y = float(viewport.dwY) + (1.0f - position[1]) * 0.5f * float(viewport.dwHeight);
  out.z = viewport.dvMinZ + position[2] * (viewport.dvMaxZ - viewport.dvMinZ);
  // Positions snap to a 1/256-pixel grid, as hardware keeps a few bits of sub-pixel precision: float noise
  // from the projection must not push an edge across a pixel centre.
  out.x = RoundToWhole(out.x * 256.0f) / 256.0f;
  out.y = RoundToWhole(out.y * 256.0f) / 256.0f;
  out.colour = v.color;
  out.u = v.tu;
  out.v = v.tv;
  return out;
}

HRESULT Device7::DrawPrimitive(D3DPRIMITIVETYPE type, DWORD vertexFormat, LPVOID vertices, DWORD count, DWORD) {
  if (vertexFormat != D3DFVF_LVERTEX || !vertices) return DDERR_INVALIDPARAMS;
  if (!inScene) return D3DERR_SCENE_NOT_IN_SCENE;
  if (target->IsLost() != DD_OK) return DDERR_SURFACELOST;
  if (target->Busy()) return DDERR_SURFACEBUSY;
  const auto* given = static_cast<const D3DLVERTEX*>(vertices);
  const RasterState state = CurrentRasterState();
  ScreenVertex screen[2];  // the two vertices a strip or fan carries to its next triangle
  auto at = [&](DWORD i) { return Transform(given[i]); };
  switch (type) {
    case D3DPT_POINTLIST:
      for (DWORD i = 0; i < count; ++i) DrawPoint(state, at(i));
      return DD_OK;
    case D3DPT_LINELIST:
      for (DWORD i = 0; i + 1 < count; i += 2) DrawLine(state, at(i), at(i + 1));
      return DD_OK;
    case D3DPT_LINESTRIP:
      for (DWORD i = 0; i + 1 < count; ++i) DrawLine(state, at(i), at(i + 1));
      return DD_OK;
    case D3DPT_TRIANGLELIST:
      for (DWORD i = 0; i + 2 < count; i += 3) DrawTriangle(state, at(i), at(i + 1), at(i + 2));
      return DD_OK;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN: {
      if (count < 3) return DD_OK;
      if (type == D3DPT_TRIANGLESTRIP && count == 4) {  // the pictures' quads
        const ScreenVertex quad[4] = {at(0), at(1), at(2), at(3)};
        DrawStripQuad(state, quad);
        return DD_OK;
      }
      screen[0] = at(0);
      screen[1] = at(1);
      for (DWORD i = 2; i < count; ++i) {
        const ScreenVertex next = at(i);
        DrawTriangle(state, screen[0], screen[1], next);
        // A fan keeps its first vertex; a strip moves on, so every second triangle is wound the other way.
        if (type == D3DPT_TRIANGLESTRIP) screen[0] = screen[1];
        screen[1] = next;
      }
      return DD_OK;
    }
    default:
      return DDERR_INVALIDPARAMS;
  }
}

}  // namespace

IDirect3DDevice7* NewDevice(ddraw7::Surface7* target) { return new (std::nothrow) Device7(target); }

}  // namespace d3d
