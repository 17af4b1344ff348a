// KDisplayD3D::SaveScreenImage: the back buffer, optionally scaled into the top-left corner first, read
// through the back buffer's device context and written through the image kit.
#include <cstdlib>

#include "engine/direct3d/display_d3d.h"
#include "engine/direct3d/graphic_d3d.h"
#include "engine/pictures/screen_image_file.h"

// Returns false without touching the scene when the device or back buffer is missing; past that
// point the scene is ended, and every return that follows begins it again, so drawing can go on
// afterwards.
bool KDisplayD3D::SaveScreenImage(const char* path, int format, int imageWidth, int imageHeight) {
  if (!device || !backBuffer) return false;
  device->EndScene();
  {
    // The temporary picture lives only inside this block, so it is destroyed before the back
    // buffer's device context is taken.
    KGraphicD3D screen;
    screen.CaptureBackBuffer(nullptr);
    if (imageWidth > 0 && imageHeight > 0) {
      // Draws the captured frame, width x height, into the top-left imageWidth x imageHeight, so
      // the reads below find the scaled image: 800x600 saved at 400x300 is read from 0..399,
      // 0..299.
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
      // Screen row y goes to buffer row imageHeight-1-y, so the image is stored bottom-up: with a
      // height of 300, screen row 0 becomes buffer row 299.
      uint8_t* row = pixels + size_t(imageHeight - 1 - y) * size_t(imageWidth) * 4;
      for (int x = 0; x < imageWidth; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        // Bytes go blue, green, red, then an opaque alpha of 255.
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
