// KGraphicD3D's untextured drawing (filled rectangles, segments, pixels) and the capture of the frame being
// drawn into a screen-sized ARGB texture.
#include <cstring>

#include "engine/direct3d/graphic_d3d.h"

void KGraphicD3D::DrawUntextured(D3DPRIMITIVETYPE type, D3DLVERTEX* vertices, DWORD count) {
  // Untextured drawing always blends, using this picture's source and destination factors.
  SetBlending(true);
  device->SetRenderState(D3DRENDERSTATE_SRCBLEND, blendSource);
  device->SetRenderState(D3DRENDERSTATE_DESTBLEND, blendDest);
  device->SetTexture(0, nullptr);
  CurrentTexture = nullptr;
  // The draw is dropped without notice when the cooperative level test fails.
  if (directDraw->TestCooperativeLevel() == DD_OK) device->DrawPrimitive(type, D3DFVF_LVERTEX, vertices, count, 0);
}

void KGraphicD3D::FillRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
  if (!device || directDraw->TestCooperativeLevel() != DD_OK) return;
  const uint32_t c = PackColour(a, r, g, b);
  // Two triangles cover the rectangle, with each y negated into world space.
  D3DLVERTEX v[6] = {Vertex(x1, -y1, c, 0, 0), Vertex(x2, -y1, c, 0, 0), Vertex(x2, -y2, c, 0, 0),
                     Vertex(x2, -y2, c, 0, 0), Vertex(x1, -y2, c, 0, 0), Vertex(x1, -y1, c, 0, 0)};
  DrawUntextured(D3DPT_TRIANGLELIST, v, 6);
}

void KGraphicD3D::DrawSegment(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
  if (!device) return;
  const uint32_t c = PackColour(a, r, g, b);
  D3DLVERTEX v[2] = {Vertex(x1, -y1, c, 0, 0), Vertex(x2, -y2, c, 0, 0)};
  DrawUntextured(D3DPT_LINELIST, v, 2);
}

void KGraphicD3D::PutPixel(float x, float y, float r, float g, float b, float a) {
  if (!device) return;
  D3DLVERTEX v[1] = {Vertex(x, -y, PackColour(a, r, g, b), 0, 0)};
  DrawUntextured(D3DPT_POINTLIST, v, 1);
}

bool KGraphicD3D::CaptureBackBuffer(CaptureCallback callback) {
  // The old texture is dropped first, so a failed capture leaves the picture empty.
  Release();
  if (!device || !directDraw || !backBuffer) return false;
  // The scene is ended so the back buffer can be locked, and it is begun again on both return
  // paths.
  device->EndScene();
  // Exactly the screen's size, not a power of two.
  if (!CreateTexture(ScreenWidth, ScreenHeight, TexelFormat::Argb8888)) {
    texture = nullptr;
    device->BeginScene();
    return false;
  }
  textureWidth = imageWidth = float(ScreenWidth);
  textureHeight = imageHeight = float(ScreenHeight);
  DDSURFACEDESC2 texels, screen;
  std::memset(&texels, 0, sizeof texels);
  std::memset(&screen, 0, sizeof screen);
  texels.dwSize = screen.dwSize = sizeof(DDSURFACEDESC2);
  const bool texLocked = texture->Lock(nullptr, &texels, DDLOCK_WAIT, nullptr) == DD_OK;
  const bool screenLocked = texLocked && backBuffer->Lock(nullptr, &screen, DDLOCK_WAIT, nullptr) == DD_OK;
  if (screenLocked) {
    const DDPIXELFORMAT& pf = screen.ddpfPixelFormat;
    // A green mask of 0x07E0 marks RGB565; any other 16-bit mask is read as 555. In 565, pixel
    // 0xFFFF gives red 31*8=248, green 63*4=252 and blue 31*8=248.
    const bool rgb565 = pf.dwGBitMask == 0x07E0;
    const int shift = rgb565 ? 11 : 10, greenScale = rgb565 ? 4 : 8;
    // Only the overlap of surface and screen sizes is copied.
    const int rows = int(screen.dwHeight) < ScreenHeight ? int(screen.dwHeight) : ScreenHeight;
    const int columns = int(screen.dwWidth) < ScreenWidth ? int(screen.dwWidth) : ScreenWidth;
    // For bit counts other than 32 or 16 no row is copied, yet the capture still returns true.
    for (int y = 0; y < rows && (pf.dwRGBBitCount == 32 || pf.dwRGBBitCount == 16); ++y) {
      const uint8_t* in = static_cast<const uint8_t*>(screen.lpSurface) + size_t(y) * size_t(screen.lPitch);
      uint8_t* out = static_cast<uint8_t*>(texels.lpSurface) + size_t(y) * size_t(texels.lPitch);
      for (int x = 0; x < columns; ++x) {
        int red, green, blue;
        if (pf.dwRGBBitCount == 32) {
          // A 32-bit pixel is read as blue, green, red bytes; the fourth byte is ignored and the
          // output alpha is always 0xFF.
          blue = in[4 * x];
          green = in[4 * x + 1];
          red = in[4 * x + 2];
        } else {
          uint16_t p;
          std::memcpy(&p, in + 2 * x, 2);
          red = int((p & pf.dwRBitMask) >> shift) * 8;
          green = int((p >> 5) & (pf.dwGBitMask >> 5)) * greenScale;
          blue = int(p & pf.dwBBitMask) * 8;
        }
        // The callback may change each channel; results are cut to their low 8 bits.
        if (callback) callback(x, y, &red, &green, &blue);
        const uint32_t v = 0xFF000000u | (uint32_t(red & 0xFF) << 16) | (uint32_t(green & 0xFF) << 8) | uint32_t(blue & 0xFF);
        std::memcpy(out + 4 * size_t(x), &v, 4);
      }
    }
    backBuffer->Unlock(nullptr);
  }
  // The texture is unlocked even when the back-buffer lock failed, and true is still returned.
  if (texLocked) texture->Unlock(nullptr);
  device->BeginScene();
  return true;
}

// The front capture reads the back buffer with no per-pixel callback.
bool KGraphicD3D::CaptureFrontBuffer() { return CaptureBackBuffer(nullptr); }
