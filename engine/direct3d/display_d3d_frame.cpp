// KDisplayD3D frames and messages: the view from the matrix helpers, the fade overlay, presenting by flip or
// blit with the frame cap, the z-buffer scissor, the window procedure, the message pump with its wait while
// minimised and the rebuild after lost surfaces, and screen images.
#include <cstdlib>

#include "engine/clock/engine_clock.h"
#include "engine/clock/frame_pacing.h"
#include "engine/direct3d/display_d3d.h"
#include "engine/direct3d/graphic_d3d.h"
#include "engine/direct3d/matrix.h"
#include "engine/display/display_window.h"
#include "engine/input/user_input.h"
#include "engine/pictures/screen_image_file.h"
#include "engine/pictures/screenshot_keys.h"

namespace {

uint32_t lastPresentTime = 0;
int screenshotCounter = 0;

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
      mirror.m[10] = -1;
      device->SetTransform(D3DTRANSFORMSTATE_WORLD, AsD3D(mirror));
      device->SetTransform(D3DTRANSFORMSTATE_VIEW, AsD3D(mirror));
      device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, AsD3D(mirror));
      device->Clear(1, &whole, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    }
    device->Clear(1, &whole, D3DCLEAR_TARGET, backgroundColour, 1.0f, 0);
  }
  KMatrix projection;
  MatrixOrtho(projection, float(width), float(height), -100, 100);
  device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, AsD3D(projection));
  KMatrix centre, turn, scale, shift;
  MatrixTranslate(centre, float(-(width / 2)), float(height / 2), 0);
  MatrixRotateZ(turn, angleDegrees);
  MatrixScale(scale, zoom, zoom, 0);
  MatrixTranslate(shift, originX, originY, 0);
  KMatrix view = MatrixMultiply(MatrixMultiply(MatrixMultiply(centre, turn), scale), shift);
  device->SetTransform(D3DTRANSFORMSTATE_VIEW, AsD3D(view));
}

void KDisplayD3D::DrawFadeOverlay() {
  if (!device) return;
  ResetView();
  float alpha = 1 - fadeLevel;
  if (alpha < 0) alpha = 0;
  if (alpha > 1) alpha = 1;
  device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
  const uint32_t colour = uint32_t(alpha * 255) << 24;
  const float w = float(width), h = float(height);
  D3DLVERTEX v[6] = {{0, 0, 0, 0, colour, 0, 0, 0},   {w, 0, 0, 0, colour, 0, 0, 0},
                     {w, -h, 0, 0, colour, 0, 0, 0},  {w, -h, 0, 0, colour, 0, 0, 0},
                     {0, -h, 0, 0, colour, 0, 0, 0}, {0, 0, 0, 0, colour, 0, 0, 0}};
  device->SetTexture(0, nullptr);
  device->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, v, 6, D3DDP_WAIT);
  KGraphicD3D::CurrentTexture = nullptr;
}

void KDisplayD3D::PresentFrame(bool waitWhileInactive, bool resetView) {
  if (!device) return;
  if (softwarePointer) {
    ResetView();
    KUserInput::DrawPointerSprite();
  }
  if (fadeLevel < 1.0f) DrawFadeOverlay();
  device->EndScene();
  const uint32_t t0 = KClock::GetGameTime();
  if (primarySurface) {
    if (fullScreen) {
      primarySurface->Flip(nullptr, frameCapMs < 0 ? 0 : DDFLIP_WAIT);
    } else {
      if (frameCapMs >= 0) directDraw->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
      POINT origin = {0, 0};
      ClientToScreen(window, &origin);
      RECT to = {origin.x, origin.y, origin.x + width, origin.y + height};
      RECT from = {0, 0, width, height};
      primarySurface->Blt(&to, backBuffer, &from, DDBLT_WAIT, nullptr);
    }
  }
  if (resetView) ResetView();
  PumpMessages();
  if (device) device->BeginScene();
  EndPresentWithinCap(lastPresentTime, frameCapMs, t0);
  if (waitWhileInactive) WaitWhileInBackground(window);
}

void KDisplayD3D::SetScissor(int x1, int y1, int x2, int y2) {
  if (!device) return;
  D3DRECT whole = {0, 0, width, height};
  D3DRECT inside = {x1, y1, x2, y2};
  device->Clear(1, &whole, D3DCLEAR_ZBUFFER, 0, 0.0f, 0);
  device->Clear(1, &inside, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
  device->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_TRUE);
  device->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, FALSE);
  device->SetRenderState(D3DRENDERSTATE_ZFUNC, D3DCMP_LESS);
}

LRESULT CALLBACK KDisplayD3D::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  KDisplayD3D* display = reinterpret_cast<KDisplayD3D*>(GetWindowLongA(window, GWL_USERDATA));
  if (display && !PassToProgram(display->messageFilter, display->eventHandler, window, message, wParam, lParam))
    return 0;
  switch (message) {
    case WM_CLOSE:
    case WM_DESTROY:
      if (display) display->closeRequested = true;
      PostQuitMessage(0);
      return 0;
    default:
      return FinishDisplayMessage(window, message, wParam, lParam);
  }
}

// The screenshot keys (Left Shift with Print Screen; not F12 on this display), at most one message, the wait
// while minimised, then the rebuild after a lost primary.
void KDisplayD3D::PumpMessages() {
  TakeScreenshotOnKeys(*this, screenshotCounter, false);
  DispatchOneMessage();
  WaitWhileMinimised(window);
  if (primarySurface && primarySurface->IsLost() == DDERR_SURFACELOST && !closeRequested) {
    ReleaseDevice();
    ReleaseSurfaces();
    // A failed rebuild leaves the display without a device: presents then return at once.
    if (InitDirect3D()) KGraphicD3D::ReloadAll();
  }
}

bool KDisplayD3D::SaveScreenImage(const char* path, int format, int imageWidth, int imageHeight) {
  if (!device || !backBuffer) return false;
  device->EndScene();
  {
    KGraphicD3D screen;
    screen.CaptureBackBuffer(nullptr);
    if (imageWidth > 0 && imageHeight > 0) {
      screen.BlendStretched(0, 0, float(width), float(height), 0, 0, float(imageWidth), float(imageHeight), 1, 0,
                            false, false, 0, 0);
    } else {
      imageWidth = width;
      imageHeight = height;
    }
  }
  uint8_t* pixels = static_cast<uint8_t*>(std::malloc(size_t(imageWidth) * size_t(imageHeight) * 4));
  if (!pixels) {
    device->BeginScene();
    return false;
  }
  HDC dc = nullptr;
  if (backBuffer->GetDC(&dc) == DD_OK) {
    for (int y = 0; y < imageHeight; ++y) {
      uint8_t* row = pixels + size_t(imageHeight - 1 - y) * size_t(imageWidth) * 4;
      for (int x = 0; x < imageWidth; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        row[4 * x] = GetBValue(c);
        row[4 * x + 1] = GetGValue(c);
        row[4 * x + 2] = GetRValue(c);
        row[4 * x + 3] = 255;
      }
    }
    backBuffer->ReleaseDC(dc);
  }
  WriteScreenImage(path, format, pixels, imageWidth, imageHeight);
  std::free(pixels);
  device->BeginScene();
  return true;
}
