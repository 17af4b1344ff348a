/* Writes a small RGB picture to a PNG in memory and reads it back, through libpng and zlib. */
#include <png.h>
#include <string.h>
#include "check.h"

int main(void) {
  enum { kWidth = 5, kHeight = 3, kSize = kWidth * kHeight * 3 };
  unsigned char pixels[kSize], back[kSize], file[4096];
  for (int i = 0; i < kSize; ++i) pixels[i] = (unsigned char)(i * 37);

  png_image out;
  memset(&out, 0, sizeof out);
  out.version = PNG_IMAGE_VERSION;
  out.width = kWidth;
  out.height = kHeight;
  out.format = PNG_FORMAT_RGB;
  png_alloc_size_t fileSize = sizeof file;
  CHECK(png_image_write_to_memory(&out, file, &fileSize, 0, pixels, 0, NULL));

  png_image in;
  memset(&in, 0, sizeof in);
  in.version = PNG_IMAGE_VERSION;
  CHECK(png_image_begin_read_from_memory(&in, file, fileSize));
  CHECK(in.width == kWidth && in.height == kHeight);
  in.format = PNG_FORMAT_RGB;
  CHECK(png_image_finish_read(&in, NULL, back, 0, NULL));
  CHECK(memcmp(pixels, back, kSize) == 0);
  puts("libpng and zlib: ok");
  return 0;
}
