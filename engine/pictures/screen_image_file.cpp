// Screen images written through the image kit in the displays' format numbering.
#include "engine/pictures/screen_image_file.h"

#include <ximage.h>

#include "engine/display/display.h"

void WriteScreenImage(const char* path, int format, uint8_t* pixels, int width, int height) {
  // Indexed by the displays' format number: 0 BMP, 1 JPEG, 2 TGA, 3 PNG.
  static const DWORD kitFormats[ScreenImageFormatCount] = {CXIMAGE_FORMAT_BMP, CXIMAGE_FORMAT_JPG, CXIMAGE_FORMAT_TGA,
                                                          CXIMAGE_FORMAT_PNG};
  // An unknown number writes no file, and the caller gets no sign of it.
  if (format < 0 || format >= ScreenImageFormatCount) return;
  CxImage image(0);
  // Rows are packed: width * 4 bytes each, one 32-bit texel per pixel.
  image.CreateFromArray(pixels, DWORD(width), DWORD(height), 32, DWORD(width) * 4, false);
  image.Save(path, kitFormats[format]);
}
