// The classic picture loader: one current PNG image decoded with the image kit's libpng reader, drawn into
// pixel device contexts with the layer's one colour rule so keyed blue matches the surface's key.
#include <pngloader.h>

#include <algorithm>

#include "platform/imagekit/image_data.h"
#include "platform/win32/gdi/gdi_device_context.h"
#include "platform/win32/resources/resources_file_data.h"

namespace {

const size_t kMaxPngBytes = size_t(64) << 20;

imagekit::ImageData& Current() {
  static imagekit::ImageData image;
  return image;
}

}  // namespace

BOOL DLL_LoadPNG(const char* path) {
  std::vector<uint8_t> data;
  if (!platform::ReadWindowsFile(path, kMaxPngBytes, &data)) return FALSE;
  imagekit::ImageData image;
  if (!imagekit::DecodePng(data.data(), data.size(), image) || image.width == 0 || image.height == 0) return FALSE;
  Current() = std::move(image);
  return TRUE;
}

int DLL_GetImageHeight(void) { return int(Current().height); }

int DLL_GetImageWidth(void) { return int(Current().width); }

void DLL_DrawPNG(HDC dc) {
  platform::PixelDC* target = platform::AsPixelDC(dc);
  const imagekit::ImageData& image = Current();
  if (!target || !target->view.bits || image.width == 0) return;
  const platform::PixelView& view = target->view;
  int w = std::min(int(image.width), view.width), h = std::min(int(image.height), view.height);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = image.Row(image.height - 1 - uint32_t(y));
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = row + size_t(x) * 4;
      platform::WritePixel(view, x, y, platform::PixelFromColor(RGB(p[2], p[1], p[0]), view.bitsPerPixel));
    }
  }
}

void DLL_FreeImage(void) { Current().Clear(); }
