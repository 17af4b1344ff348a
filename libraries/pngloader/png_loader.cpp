// The classic picture loader: one current PNG image decoded by libpng, drawn into a device
// context through SetPixel, so that every pixel takes the system's own colour rule and keyed blue comes
// out as the surface's key value.
#include <crt_win.h>
#include <png.h>
#include <pngloader.h>

#include <vector>

namespace {

// Larger pictures are refused rather than allocated: the game's are at most 800 x 600.
const png_uint_32 MaxSide = 8192;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<png_byte> rgba;  // rows top first, four bytes a pixel
};

Image& Current() {
  static Image image;
  return image;
}

bool Decode(FILE* file, Image* image) {
  png_image png = png_image();
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&png, file)) return false;
  if (png.width == 0 || png.height == 0 || png.width > MaxSide || png.height > MaxSide) {
    png_image_free(&png);
    return false;
  }
  // With alpha kept, libpng composes nothing: a transparent pixel keeps its colour, and the alpha is
  // then left out (the colour key makes pixels transparent).
  png.format = PNG_FORMAT_RGBA;
  image->rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image->rgba.data(), 0, nullptr)) return false;
  image->width = int(png.width);
  image->height = int(png.height);
  return true;
}

}  // namespace

BOOL WINAPI DLL_LoadPNG(const char* path) {
  FILE* file = path ? CrtFopen(path, "rb") : nullptr;
  if (!file) return FALSE;
  Image image;
  bool read = Decode(file, &image);
  fclose(file);
  if (!read) return FALSE;
  Current() = std::move(image);
  return TRUE;
}

int WINAPI DLL_GetImageHeight(void) { return Current().height; }

int WINAPI DLL_GetImageWidth(void) { return Current().width; }

void WINAPI DLL_DrawPNG(HDC dc) {
  const Image& image = Current();
  if (!dc) return;
  const png_byte* p = image.rgba.data();
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x, p += 4) SetPixel(dc, x, y, RGB(p[0], p[1], p[2]));
}

void WINAPI DLL_FreeImage(void) { Current() = Image(); }
