// The body shared by the image kit's fuzz targets: decode one block by format id and read every
// pixel of what came out, so that a wrong size or row offset shows up under AddressSanitizer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ximage.h>

inline int FuzzImageKitDecode(const uint8_t* data, size_t size, DWORD format) {
  if (size > 0xFFFFFFFFu) return 0;
  CxImage image(const_cast<BYTE*>(data), DWORD(size), format);
  unsigned sum = 0;
  for (DWORD y = 0; y < image.GetHeight(); ++y)
    for (DWORD x = 0; x < image.GetWidth(); ++x) sum += image.GetPixelColor(long(x), long(y)).rgbRed;
  return sum == 0xFFFFFFFFu ? 1 : 0;  // keeps the reads from being optimised away
}
