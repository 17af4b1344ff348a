// Allocation and small helpers of the codecs' pixel store.
#include <image_codecs.h>

#include <new>

namespace imagecodecs {

// Clears first, so every refusal leaves the image empty. For example, 8192 × 8192 passes the side
// cap, but its 67,108,864 pixels exceed the 33,554,432 cap.
bool ImageData::Allocate(uint32_t w, uint32_t h) {
  Clear();
  if (w == 0 || h == 0 || w > MaxImageSide || h > MaxImageSide) return false;
  if (uint64_t(w) * h > MaxImagePixels) return false;
  try {
    bgra.resize(size_t(w) * h * 4);
  } catch (const std::bad_alloc&) {
    return false;
  }
  width = w;
  height = h;
  return true;
}

void ImageData::Clear() {
  width = height = 0;
  palettised = hasAlpha = false;
  // Swapping with an empty vector releases the memory, which clear() would keep.
  decltype(bgra)().swap(bgra);
}

// A single nonzero fourth byte keeps all alpha as it is; otherwise every fourth byte is set to
// 255.
void ImageData::DropEmptyAlpha() {
  for (size_t i = 3; i < bgra.size(); i += 4) {
    if (bgra[i] != 0) {
      hasAlpha = true;
      return;
    }
  }
  hasAlpha = false;
  for (size_t i = 3; i < bgra.size(); i += 4) bgra[i] = 255;
}

}  // namespace imagecodecs
