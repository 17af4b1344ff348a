/* Writes a four-colour GIF to memory and reads it back, through giflib's own I/O callbacks. */
#include <string.h>
#include <gif_lib.h>
#include "check.h"

enum { kWidth = 8, kHeight = 4 };

typedef struct {
  GifByteType bytes[2048];
  int size, read;
} MemoryFile;

/* Giflib takes a short count as a failed write, so output past the 2048 bytes fails the check
   rather than overrunning the buffer. */
static int Write(GifFileType *gif, const GifByteType *bytes, int count) {
  MemoryFile *file = gif->UserData;
  if (count > (int)sizeof file->bytes - file->size) return 0;
  memcpy(file->bytes + file->size, bytes, count);
  file->size += count;
  return count;
}

/* Near the end fewer bytes than asked are handed back; past it, none. */
static int Read(GifFileType *gif, GifByteType *bytes, int count) {
  MemoryFile *file = gif->UserData;
  if (count > file->size - file->read) count = file->size - file->read;
  memcpy(bytes, file->bytes + file->read, count);
  file->read += count;
  return count;
}

int main(void) {
  static MemoryFile file;
  GifPixelType pixels[kWidth * kHeight];
  /* Pixel i gets colour i % 4, so each row runs through all four entries. */
  for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = (GifPixelType)(i % 4);
  const GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  int error = 0;

  GifFileType *out = EGifOpen(&file, Write, &error);
  CHECK(out != NULL);
  ColorMapObject *map = GifMakeMapObject(4, colours);
  /* Colour resolution 2 bits, background colour 0. */
  CHECK(EGifPutScreenDesc(out, kWidth, kHeight, 2, 0, map) == GIF_OK);
  /* Not interlaced and no local colour map, so the screen map serves. */
  CHECK(EGifPutImageDesc(out, 0, 0, kWidth, kHeight, false, NULL) == GIF_OK);
  for (int y = 0; y < kHeight; ++y) CHECK(EGifPutLine(out, &pixels[y * kWidth], kWidth) == GIF_OK);
  CHECK(EGifCloseFile(out, &error) == GIF_OK);
  GifFreeMapObject(map);

  GifFileType *in = DGifOpen(&file, Read, &error);
  /* DGifSlurp reads every image into SavedImages; since GifPixelType is a byte, its raster
     compares byte for byte with the source. */
  CHECK(in != NULL && DGifSlurp(in) == GIF_OK);
  CHECK(in->ImageCount == 1 && in->SColorMap->ColorCount == 4);
  CHECK(memcmp(in->SavedImages[0].RasterBits, pixels, sizeof pixels) == 0);
  CHECK(DGifCloseFile(in, &error) == GIF_OK);
  puts("giflib: ok");
  return 0;
}
