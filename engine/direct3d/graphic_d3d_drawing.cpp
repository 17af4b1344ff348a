// KGraphicD3D drawing: binding, the per-draw states, the textured quad with its world transform, the
// rectangle family (opaque, blended, turned and zoomed), stretched and whole-texture draws, free quads, and
// the state setters. Every draw puts the world transform back as it found it.
#include <cmath>
#include <utility>

#include "engine/direct3d/graphic_d3d.h"
#include "engine/direct3d/matrix.h"

namespace {

// Draws a picture's texture through the Direct3D device that all pictures share. Each draw follows
// the same path: check for a lost surface and reload it, push this picture's address, filter and
// blend states, bind the texture, and change the world transform. It then builds a four-vertex
// quad coloured by VertexColour and puts the saved world back. The rectangle calls come in
// short-coordinate and float pairs that meet in one worker. The transformed calls wrap DrawQuad or
// DrawStretchedQuad in extra centre, turn and zoom matrices. The setters only store values, which
// take effect at the next SetDrawStates.
float Clamp01(float v) { return v > 1.0f ? 1.0f : (v < 0.0f ? 0.0f : v); }

// Colour values outside 0..1 are held at the ends before they are packed.
uint32_t Byte(float v) { return uint32_t(Clamp01(v) * 255.0f); }

// cppcheck-suppress ctuuninitvar ; only a view: GetTransform fills the matrix through it
D3DMATRIX* AsD3D(KMatrix& m) { return reinterpret_cast<D3DMATRIX*>(m.m); }

}  // namespace

uint32_t KGraphicD3D::PackColour(float a, float r, float g, float b) {
  return (Byte(a) << 24) | (Byte(r) << 16) | (Byte(g) << 8) | Byte(b);
}

D3DLVERTEX KGraphicD3D::Vertex(float x, float y, uint32_t colour, float u, float v) {
  D3DLVERTEX vertex;
  vertex.x = x;
  vertex.y = y;
  vertex.z = 0;
  vertex.dwReserved = 0;
  vertex.color = colour;
  vertex.specular = 0;
  vertex.tu = u;
  vertex.tv = v;
  return vertex;
}

// The diffuse colour every vertex of a draw carries. Without a tint it is white at drawAlpha. With
// a tint both alphas multiply, so drawAlpha 0.5 and tintAlpha 0.5 pack as 0.25, which is byte 63.
uint32_t KGraphicD3D::VertexColour() const {
  if (!tintOn) return PackColour(drawAlpha, 1, 1, 1);
  return PackColour(drawAlpha * tintAlpha, tintRed, tintGreen, tintBlue);
}

// CurrentTexture is static, so it tracks the texture bound on the shared device by any picture. A
// match skips SetTexture. It is recorded before SetTexture is called.
bool KGraphicD3D::Bind() {
  if (texture == CurrentTexture) return true;
  CurrentTexture = texture;
  if (device->SetTexture(0, texture) != DD_OK) return false;
  if (texture->IsLost() == DDERR_SURFACELOST) Reload();
  return true;
}

// The device is shared, so another picture may have left other states. These per-picture values
// are pushed again before each textured draw.
void KGraphicD3D::SetDrawStates() {
  device->SetTextureStageState(0, D3DTSS_ADDRESS, addressMode);
  device->SetTextureStageState(0, D3DTSS_ADDRESSU, addressMode);
  device->SetTextureStageState(0, D3DTSS_ADDRESSV, addressMode);
  device->SetTextureStageState(0, D3DTSS_MAGFILTER, filter);
  device->SetTextureStageState(0, D3DTSS_MINFILTER, filter);
  device->SetRenderState(D3DRENDERSTATE_SRCBLEND, blendSource);
  device->SetRenderState(D3DRENDERSTATE_DESTBLEND, blendDest);
}

bool KGraphicD3D::SetBlending(bool on) {
  return device && device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, on ? TRUE : FALSE) == DD_OK;
}

// Nothing is drawn unless the DirectDraw object reports its cooperative level as usable. The four
// vertices must be in strip order (top-left, top-right, bottom-left, bottom-right), which gives
// two triangles.
void KGraphicD3D::DrawStrip(D3DLVERTEX* vertices) {
  if (directDraw->TestCooperativeLevel() == DD_OK)
    device->DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_LVERTEX, vertices, 4, 0);
}

// A lost surface is reloaded and this draw is skipped (false). Only an intact surface gets its
// states set and is bound.
bool KGraphicD3D::PrepareTexturedDraw() {
  if (!device || !texture) return false;
  if (texture->IsLost() == DDERR_SURFACELOST) {
    Reload();
    return false;
  }
  SetDrawStates();
  return Bind();
}

// The result is saved × translation. Vertices therefore pass through the current world first and
// are then moved by (x, y). The caller gets the old world back to restore it.
KMatrix KGraphicD3D::ShiftWorld(float x, float y) {
  KMatrix saved, moved;
  device->GetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
  MatrixTranslate(moved, x, y, 0);
  KMatrix placed = MatrixMultiply(saved, moved);
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(placed));
  return saved;
}

// Destination y grows downward on screen but upward in the world, so the shift uses -dy and the
// quad spans 0..w across and 0..-h down. The source rectangle is given in texels of the
// power-of-two texture.
void KGraphicD3D::DrawQuad(int x1, int y1, int x2, int y2, float dx, float dy, bool mirrorX, bool mirrorY) {
  if (!PrepareTexturedDraw()) return;
  KMatrix saved = ShiftWorld(dx, -dy);
  const uint32_t colour = VertexColour();
  const float w = float(x2 - x1), h = float(y2 - y1);
  // Example: x1 = 32, x2 = 96 on a 128 side gives u from 0.25 to 0.75 and w = 64.
  float uLeft = float(x1) / textureWidth, uRight = float(x2) / textureWidth;
  float vTop = float(y1) / textureHeight, vBottom = float(y2) / textureHeight;
  // A mirror swaps the texture ends and leaves the corners in place, so the picture flips inside
  // the same rectangle.
  if (mirrorX) std::swap(uLeft, uRight);
  if (mirrorY) std::swap(vTop, vBottom);
  D3DLVERTEX quad[4] = {Vertex(0, 0, colour, uLeft, vTop), Vertex(w, 0, colour, uRight, vTop),
                        Vertex(0, -h, colour, uLeft, vBottom), Vertex(w, -h, colour, uRight, vBottom)};
  DrawStrip(quad);
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
}

// The destination corners are floats and set the quad's size directly (ex2 - ex1 by ey2 - ey1).
// The source corners become texture coordinates unrounded. The half-texel shift places the quad at
// ex1 + 0.5.
void KGraphicD3D::DrawStretchedQuad(float x1, float y1, float x2, float y2, float ex1, float ey1, float ex2,
                                    float ey2) {
  if (!PrepareTexturedDraw()) return;
  ShiftWorld(ex1 + 0.5f, -(ey1 + 0.5f));  // callers put their own world back
  const uint32_t colour = VertexColour();
  const float w = ex2 - ex1, h = ey2 - ey1;
  const float uLeft = x1 / textureWidth, uRight = x2 / textureWidth;
  const float vTop = y1 / textureHeight, vBottom = y2 / textureHeight;
  D3DLVERTEX quad[4] = {Vertex(0, 0, colour, uLeft, vTop), Vertex(w, 0, colour, uRight, vTop),
                        Vertex(0, -h, colour, uLeft, vBottom), Vertex(w, -h, colour, uRight, vBottom)};
  DrawStrip(quad);
}

void KGraphicD3D::CopyRect(float x1, float y1, float x2, float y2, short dx, short dy, bool mirrorX, bool mirrorY) {
  CopyRectF(x1, y1, x2, y2, float(dx), float(dy), mirrorX, mirrorY);
}

// The float source corners are truncated to int for DrawQuad. Blending is turned off, so texture
// alpha has no effect.
void KGraphicD3D::CopyRectF(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY) {
  if (!texture) return;
  SetBlending(false);
  DrawQuad(int(x1), int(y1), int(x2), int(y2), dx, dy, mirrorX, mirrorY);
}

void KGraphicD3D::BlendRect(float x1, float y1, float x2, float y2, short dx, short dy, bool mirrorX, bool mirrorY) {
  BlendRectF(x1, y1, x2, y2, float(dx), float(dy), mirrorX, mirrorY);
}

// Nothing is drawn if the alpha-blend state cannot be enabled.
void KGraphicD3D::BlendRectF(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY) {
  if (!texture || !SetBlending(true)) return;
  DrawQuad(int(x1), int(y1), int(x2), int(y2), dx, dy, mirrorX, mirrorY);
}

void KGraphicD3D::CopyTransformed(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                                  bool mirrorX, bool mirrorY, bool whole) {
  // A zero zoom returns before any state changes.
  if (!texture || !device || zoom == 0) return;
  const float hw = (x2 - x1) * 0.5f, hh = (y2 - y1) * 0.5f;
  KMatrix saved, centre, turn, scale, world;
  device->GetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
  // The quad is built from (0,0) to (w,-h), so moving it by (-hw, hh) puts its centre on the
  // origin. The turn and zoom then act about the centre.
  MatrixTranslate(centre, -hw, hh, 0);
  MatrixRotateZ(turn, angle);
  MatrixScale(scale, zoom, zoom, 0);
  // Centre, then turn, then zoom, then the caller's world. DrawQuad's own shift comes after all
  // four.
  world = MatrixMultiply(MatrixMultiply(MatrixMultiply(centre, turn), scale), saved);
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(world));
  drawAlpha = 1.0f;
  // The shift targets the zoomed centre, which puts the zoomed box's left edge at dx. Example: a
  // 64-wide source at zoom 2 with dx = 10 gives hw = 32 and tx = 74, and the 128-wide box spans
  // 10..138.
  float tx = dx + hw * zoom, ty = dy + hh * zoom;
  if (whole) {
    // The whole-pixel variant truncates the target toward zero.
    tx = float(int(tx));
    ty = float(int(ty));
  }
  CopyRectF(x1, y1, x2, y2, tx, ty, mirrorX, mirrorY);
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
}

void KGraphicD3D::CopyRectTransformed(float x1, float y1, float x2, float y2, short dx, short dy, float angle,
                                      float zoom, bool mirrorX, bool mirrorY) {
  CopyTransformed(x1, y1, x2, y2, float(dx), float(dy), angle, zoom, mirrorX, mirrorY, true);
}

void KGraphicD3D::CopyRectTransformedF(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                                       float zoom, bool mirrorX, bool mirrorY) {
  CopyTransformed(x1, y1, x2, y2, dx, dy, angle, zoom, mirrorX, mirrorY, false);
}

void KGraphicD3D::BlendTransformed(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                                   float alpha, bool mirrorX, bool mirrorY, float pivotX, float pivotY, bool whole) {
  // Non-positive alpha or zero zoom draws nothing and leaves every state untouched.
  if (!texture || !device || alpha <= 0 || zoom == 0) return;
  // The pivot shifts the turning centre away from the middle of the source rectangle.
  float cx = pivotX + (x2 - x1) * 0.5f, cy = pivotY + (y2 - y1) * 0.5f;
  if (whole) {
    cx = float(int(cx));
    cy = float(int(cy));
  }
  const float a = DegreesToRadians(angle), c = std::cos(a), s = std::sin(a);
  KMatrix saved, turned;
  device->GetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
  // This matrix equals translate(-cx, cy) × rotate × scale(zoom) with a zero z scale, written out
  // directly. It replaces the world rather than composing with the saved one.
  for (float& e : turned.m) e = 0;
  turned.m[0] = turned.m[5] = zoom * c;
  turned.m[1] = zoom * s;
  turned.m[4] = -zoom * s;
  turned.m[12] = -zoom * (cx * c + cy * s);
  turned.m[13] = zoom * (cy * c - cx * s);
  turned.m[15] = 1;
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(turned));
  drawAlpha = alpha;
  // The shift adds cx unzoomed, unlike CopyTransformed, which adds hw × zoom.
  float tx = dx + cx, ty = dy + cy;
  if (whole) {
    tx = float(int(tx));
    ty = float(int(ty));
  }
  BlendRectF(x1, y1, x2, y2, tx, ty, mirrorX, mirrorY);
  // drawAlpha is put back to 1 so later draws are not faded by this call.
  drawAlpha = 1.0f;
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
}

void KGraphicD3D::BlendRectTransformed(float x1, float y1, float x2, float y2, short dx, short dy, float angle,
                                       float zoom, float alpha, bool mirrorX, bool mirrorY, float pivotX,
                                       float pivotY) {
  BlendTransformed(x1, y1, x2, y2, float(dx), float(dy), angle, zoom, alpha, mirrorX, mirrorY, pivotX, pivotY, true);
}

void KGraphicD3D::BlendRectTransformedF(float x1, float y1, float x2, float y2, float dx, float dy, float angle,
                                        float zoom, float alpha, bool mirrorX, bool mirrorY, float pivotX,
                                        float pivotY) {
  BlendTransformed(x1, y1, x2, y2, dx, dy, angle, zoom, alpha, mirrorX, mirrorY, pivotX, pivotY, false);
}

void KGraphicD3D::BlendStretched(float x1, float y1, float x2, float y2, float left, float top, float right,
                                 float bottom, float alpha, float angle, bool mirrorX, bool mirrorY, float pivotX,
                                 float pivotY) {
  if (!texture || !device) return;
  // The turning centre is the middle of the destination box plus the pivot.
  const float cx = (right - left) * 0.5f + pivotX, cy = (bottom - top) * 0.5f + pivotY;
  // Mirroring swaps the source corners, because DrawStretchedQuad takes them as floats and has no
  // mirror flags.
  if (mirrorX) std::swap(x1, x2);
  if (mirrorY) std::swap(y1, y2);
  KMatrix saved, centre, turn, world;
  device->GetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
  MatrixTranslate(centre, -cx, cy, 0);
  MatrixRotateZ(turn, angle);
  world = MatrixMultiply(MatrixMultiply(centre, turn), saved);
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(world));
  drawAlpha = alpha;
  SetBlending(true);
  // The destination box is moved by the centre so that the centring translation above cancels out
  // at the turning point.
  DrawStretchedQuad(x1, y1, x2, y2, left + cx, top + cy, right + cx, bottom + cy);
  drawAlpha = 1.0f;
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
}

// Draws the whole texture with its top-left at (x, y). It sets address and filter from wrapRepeat
// and smoothing itself rather than calling SetDrawStates, and it has no lost-surface check.
void KGraphicD3D::DrawWholeRotated(short x, short y, short w, short h, float texScale, float angle) {
  if (!texture || !device) return;
  SetBlending(false);
  const DWORD address = wrapRepeat ? D3DTADDRESS_WRAP : D3DTADDRESS_CLAMP;
  const DWORD filtering = smoothing ? D3DTFG_LINEAR : D3DTFG_POINT;
  device->SetTextureStageState(0, D3DTSS_ADDRESS, address);
  device->SetTextureStageState(0, D3DTSS_ADDRESSU, address);
  device->SetTextureStageState(0, D3DTSS_ADDRESSV, address);
  device->SetTextureStageState(0, D3DTSS_MAGFILTER, filtering);
  device->SetTextureStageState(0, D3DTSS_MINFILTER, filtering);
  // Integer halves: w = 5 gives hw = 2.
  const int hw = w / 2, hh = h / 2;
  KMatrix saved, centre, turn, place, world;
  device->GetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
  // A failed bind returns before the world is changed, so nothing needs restoring.
  if (!Bind()) return;
  MatrixTranslate(centre, float(-hw), float(hh), 0);
  MatrixRotateZ(turn, angle);
  MatrixTranslate(place, float(x + hw), float(-(y + hh)), 0);
  world = MatrixMultiply(MatrixMultiply(MatrixMultiply(centre, turn), place), saved);
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(world));
  const uint32_t colour = PackColour(drawAlpha, 1, 1, 1);
  // texScale is the texture coordinate at the far corner. With wrapping, 2 repeats the texture
  // twice along each side; with clamping, coordinates past 1 repeat the edge texels.
  D3DLVERTEX quad[4] = {Vertex(0, 0, colour, 0, 0), Vertex(float(w), 0, colour, texScale, 0),
                        Vertex(0, float(-h), colour, 0, texScale), Vertex(float(w), float(-h), colour, texScale, texScale)};
  DrawStrip(quad);
  device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(saved));
}

// The s corners are source points in texels and the d corners are destination points. Drawing uses
// the current world as it stands, with no shift.
void KGraphicD3D::BlendQuad(float sx1, float sy1, float sx2, float sy2, float sx3, float sy3, float sx4, float sy4,
                            float dx1, float dy1, float dx2, float dy2, float dx3, float dy3, float dx4, float dy4) {
  if (!texture || !device) return;
  SetBlending(true);
  SetDrawStates();
  if (!Bind()) return;
  const uint32_t colour = VertexColour();
  const D3DLVERTEX p1 = Vertex(dx1, -dy1, colour, sx1 / textureWidth, sy1 / textureHeight);
  const D3DLVERTEX p2 = Vertex(dx2, -dy2, colour, sx2 / textureWidth, sy2 / textureHeight);
  const D3DLVERTEX p3 = Vertex(dx3, -dy3, colour, sx3 / textureWidth, sy3 / textureHeight);
  const D3DLVERTEX p4 = Vertex(dx4, -dy4, colour, sx4 / textureWidth, sy4 / textureHeight);
  // Two triangles share p1 (p1 p2 p3 and p1 p3 p4), so the corners must be given in order around
  // the quad.
  D3DLVERTEX triangles[6] = {p1, p2, p3, p1, p3, p4};
  if (directDraw->TestCooperativeLevel() == DD_OK)
    device->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, triangles, 6, 0);
}

// Only the factors are stored here, for SetDrawStates. Any other mode leaves the previous factors
// in place.
void KGraphicD3D::SetBlendMode(int mode) {
  switch (mode) {
    case BlendAddByDestAlpha: blendSource = D3DBLEND_SRCALPHA; blendDest = D3DBLEND_DESTALPHA; break;
    case BlendAlpha: blendSource = D3DBLEND_SRCALPHA; blendDest = D3DBLEND_INVSRCALPHA; break;
    case BlendPremultiplied: blendSource = D3DBLEND_ONE; blendDest = D3DBLEND_INVSRCALPHA; break;
    case BlendShadow: blendSource = D3DBLEND_ZERO; blendDest = D3DBLEND_INVSRCALPHA; break;
    default: break;
  }
}

void KGraphicD3D::SetSmoothing(bool on) {
  smoothing = on;
  filter = on ? D3DTFG_LINEAR : D3DTFG_POINT;
}

void KGraphicD3D::SetWrapRepeat(bool on) {
  wrapRepeat = on;
  addressMode = on ? D3DTADDRESS_WRAP : D3DTADDRESS_CLAMP;
}

// An exact all-ones tint just turns tinting off and leaves the stored tint values as they were.
// Any other tint is clamped to 0..1.
void KGraphicD3D::SetTint(float r, float g, float b, float a) {
  if (r == 1.0f && g == 1.0f && b == 1.0f && a == 1.0f) {
    tintOn = false;
    return;
  }
  tintRed = Clamp01(r);
  tintGreen = Clamp01(g);
  tintBlue = Clamp01(b);
  tintAlpha = Clamp01(a);
  tintOn = true;
}

// Binds unconditionally, with no comparison and no lost-surface check.
void KGraphicD3D::BindForRepeat() {
  CurrentTexture = texture;
  if (device) device->SetTexture(0, texture);
}
