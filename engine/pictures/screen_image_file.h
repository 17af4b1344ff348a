// Writing a screen image through the image kit, the last step of both displays' SaveScreenImage, in the
// numbering of ScreenImageFormat; any other number writes nothing.
#pragma once
#include <stdint.h>

// pixels: width x height BGRA texels, bottom row first, as both displays read their back buffers.
void WriteScreenImage(const char* path, int format, uint8_t* pixels, int width, int height);
