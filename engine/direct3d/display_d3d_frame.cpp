// KDisplayD3D frames: the view from the matrix helpers, the fade overlay, presenting by flip or blit with
// the frame cap, and the z-buffer scissor.
#include "engine/clock/engine_clock.h"
#include "engine/clock/frame_pacing.h"
#include "engine/direct3d/display_d3d.h"
#include "engine/direct3d/graphic_d3d.h"
#include "engine/direct3d/matrix.h"
#include "engine/input/user_input.h"

namespace {

// The time of the previous present, updated by EndPresentWithinCap through its reference.
uint32_t lastPresentTime = 0;

// KMatrix's m array is handed to Direct3D as its matrix, without copying.
D3DMATRIX* AsD3D(KMatrix& m) { return reinterpret_cast<D3DMATRIX*>(m.m); }

}  // namespace

void KDisplayD3D::SetView(float originX, float originY, float angleDegrees, float zoom, bool clear) {
  if (!device) return;
  device->SetRenderTarget(backBuffer, 0);
  device->SetRenderState(D3DRENDERSTATE_SHADEMODE, D3DSHADE_FLAT);
  D3DVIEWPORT7 viewport = {0, 0, DWORD(width), DWORD(height), 0.0f, 1.0f};
  device->SetViewport(&viewport);
  device->SetRenderState(D3DRENDERSTATE_LIGHTING, FALSE);
  device->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
  device->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
  device->SetRenderState(D3DRENDERSTATE_COLORVERTEX, TRUE);
  D3DRECT whole = {0, 0, width, height};
  if (clear) {
    if (depthBuffer) {
      KMatrix mirror;
      MatrixIdentity(mirror);
      // The identity with element 10, the z scale, negated is loaded into all three transforms
      // before the z-buffer clear.
      mirror.m[10] = -1;
      device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(mirror));
      device->SetTransform(D3DTRANSFORMSTATE_VIEW, AsD3D(mirror));
      device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, AsD3D(mirror));
      // With a z-buffer, target and depth are cleared first, to opaque black and 1.0; the next
      // clear then paints the background colour.
      device->Clear(1, &whole, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    }
    device->Clear(1, &whole, D3DCLEAR_TARGET, backgroundColour, 1.0f, 0);
  }
  KMatrix projection;
  // The orthographic projection spans width by height world units and z from -100 to 100.
  MatrixOrtho(projection, float(width), float(height), -100, 100);
  device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, AsD3D(projection));
  KMatrix centre, turn, scale, shift;
  // Integer halving: a 640x480 screen shifts by (-320, 240), and a width of 641 also gives -320.
  MatrixTranslate(centre, float(-(width / 2)), float(height / 2), 0);
  MatrixRotateZ(turn, angleDegrees);
  // A z scale of 0 flattens everything drawn onto one depth.
  MatrixScale(scale, zoom, zoom, 0);
  MatrixTranslate(shift, originX, originY, 0);
  // The matrices are multiplied in this order: centre, rotation, zoom, then the origin shift.
  KMatrix view = MatrixMultiply(MatrixMultiply(MatrixMultiply(centre, turn), scale), shift);
  device->SetTransform(D3DTRANSFORMSTATE_VIEW, AsD3D(view));
}

void KDisplayD3D::DrawFadeOverlay() {
  if (!device) return;
  ResetView();
  // fadeLevel 0.75 gives alpha 0.25, which is byte 63, so the colour is 0x3F000000: a
  // quarter-opaque black.
  float alpha = 1 - fadeLevel;
  if (alpha < 0) alpha = 0;
  if (alpha > 1) alpha = 1;
  device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
  const uint32_t colour = uint32_t(alpha * 255) << 24;
  const float w = float(width), h = float(height);
  // Two triangles cover (0,0) to (w,-h), because screen y is drawn at world -y.
  D3DLVERTEX v[6] = {{0, 0, 0, 0, colour, 0, 0, 0},   {w, 0, 0, 0, colour, 0, 0, 0},
                     {w, -h, 0, 0, colour, 0, 0, 0},  {w, -h, 0, 0, colour, 0, 0, 0},
                     {0, -h, 0, 0, colour, 0, 0, 0}, {0, 0, 0, 0, colour, 0, 0, 0}};
  device->SetTexture(0, nullptr);
  device->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, v, 6, D3DDP_WAIT);
  // The texture was unbound above, so the next picture must bind its own.
  KGraphicD3D::CurrentTexture = nullptr;
}

void KDisplayD3D::PresentFrame(bool waitWhileInactive, bool resetView) {
  if (!device) return;
  if (softwarePointer) {
    ResetView();
    KUserInput::DrawPointerSprite();
  }
  if (fadeLevel < 1.0f) DrawFadeOverlay();
  // The scene must end before Flip or Blt shows the back buffer.
  device->EndScene();
  // The time before presenting is what EndPresentWithinCap measures the frame against.
  const uint32_t t0 = KClock::GetGameTime();
  if (primarySurface) {
    if (fullScreen) {
      primarySurface->Flip(nullptr, frameCapMs < 0 ? 0 : DDFLIP_WAIT);
    } else {
      if (frameCapMs >= 0) directDraw->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
      POINT origin = {0, 0};
      ClientToScreen(window, &origin);
      // The primary is the whole desktop, so the target rectangle starts at the client area's
      // screen position.
      RECT to = {origin.x, origin.y, origin.x + width, origin.y + height};
      RECT from = {0, 0, width, height};
      primarySurface->Blt(&to, backBuffer, &from, DDBLT_WAIT, nullptr);
    }
  }
  if (resetView) ResetView();
  PumpMessages();
  // PumpMessages can rebuild surfaces and leave device null, so it is tested again.
  if (device) device->BeginScene();
  EndPresentWithinCap(lastPresentTime, frameCapMs, t0);
  if (waitWhileInactive) WaitWhileInBackground(window);
}

void KDisplayD3D::SetScissor(int x1, int y1, int x2, int y2) {
  if (!device) return;
  D3DRECT whole = {0, 0, width, height};
  D3DRECT inside = {x1, y1, x2, y2};
  // Depth becomes 0 everywhere and 1 inside the rectangle. With LESS and z writes off, only depths
  // below 1 pass inside, and none of 0 or more pass outside.
  device->Clear(1, &whole, D3DCLEAR_ZBUFFER, 0, 0.0f, 0);
  device->Clear(1, &inside, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
  device->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_TRUE);
  device->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, FALSE);
  device->SetRenderState(D3DRENDERSTATE_ZFUNC, D3DCMP_LESS);
}
