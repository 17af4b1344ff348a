/* Compresses a grey gradient to a JPEG in memory and decompresses it, through libjpeg-turbo's SIMD code. */
#include <stddef.h>
#include <stdio.h>
#include <jpeglib.h>
#include "check.h"

enum { kSide = 32 };

static void Compress(const JSAMPLE *pixels, unsigned char **file, unsigned long *fileSize) {
  struct jpeg_compress_struct out;
  struct jpeg_error_mgr errors;
  /* jpeg_std_error's handler ends the program on a library error, so no call's result is checked
     here. */
  out.err = jpeg_std_error(&errors);
  jpeg_create_compress(&out);
  /* libjpeg allocates the output buffer itself, storing its address and size through these
     pointers; main frees it. */
  jpeg_mem_dest(&out, file, fileSize);
  out.image_width = kSide;
  out.image_height = kSide;
  out.input_components = 1;
  out.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&out);
  jpeg_set_quality(&out, 95, TRUE);
  jpeg_start_compress(&out, TRUE);
  /* One scanline per call; next_scanline counts the rows taken so far. */
  while (out.next_scanline < kSide) {
    JSAMPROW row = (JSAMPROW)&pixels[out.next_scanline * kSide];
    jpeg_write_scanlines(&out, &row, 1);
  }
  jpeg_finish_compress(&out);
  jpeg_destroy_compress(&out);
}

int main(void) {
  JSAMPLE pixels[kSide * kSide], back[kSide * kSide];
  /* Values run from 0 to 217 (31*4 + 31*3), inside an 8-bit sample. */
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) pixels[y * kSide + x] = (JSAMPLE)(x * 4 + y * 3);
  unsigned char *file = NULL;
  unsigned long fileSize = 0;
  Compress(pixels, &file, &fileSize);

  struct jpeg_decompress_struct in;
  struct jpeg_error_mgr errors;
  in.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&in);
  jpeg_mem_src(&in, file, fileSize);
  CHECK(jpeg_read_header(&in, TRUE) == JPEG_HEADER_OK);
  jpeg_start_decompress(&in);
  CHECK(in.output_width == kSide && in.output_height == kSide && in.output_components == 1);
  while (in.output_scanline < kSide) {
    JSAMPROW row = &back[in.output_scanline * kSide];
    jpeg_read_scanlines(&in, &row, 1);
  }
  jpeg_finish_decompress(&in);
  jpeg_destroy_decompress(&in);
  free(file);

  /* JPEG is lossy: at quality 95 each pixel may differ from the source by at most 6. */
  for (int i = 0; i < kSide * kSide; ++i) CHECK(abs(pixels[i] - back[i]) <= 6);
  puts("libjpeg: ok");
  return 0;
}
