// LoadImageA and LoadBitmapA for BMP pictures, from the program's bitmap resources or from files,
// stretched while loading when a size is asked for.
#include <wingdi_bitmaps.h>
#include <windows_dialogs.h>
#include <image_codecs.h>

#include "platform/win32/gdi/gdi_device_context.h"
#include "platform/win32/resources/resources_file_data.h"
#include "platform/win32/resources/resources_registry.h"

namespace {

// Upper bound on how many bytes ReadWindowsFile may read for one BMP file, 256 << 20 = 268435456,
// so a huge file is rejected before it is decoded.
const size_t MaxBmpBytes = size_t(256) << 20;

// The decoded picture as a bitmap of width x height (0: the picture's own), nearest neighbour.
HBITMAP BitmapFromImage(const imagecodecs::ImageData& image, int width, int height) {
  // A size of 0 keeps the decoded picture's own dimension. Negative sizes never reach this point
  // because LoadImageA rejects them.
  int w = width > 0 ? width : int(image.width);
  int h = height > 0 ? height : int(image.height);
  // NewBitmap returns null when a side exceeds its limit, and then nothing is loaded.
  HBITMAP bitmap = platform::NewBitmap(w, h);
  if (!bitmap) return nullptr;
  for (int y = 0; y < h; ++y) {
    // Nearest-neighbour row pick: destination row y samples decoded row y * image.height / h. The
    // 64-bit product keeps large sizes from overflowing, and the result stays below image.height.
    uint32_t sy = uint32_t(int64_t(y) * image.height / h);
    // Rows are taken from the bottom of the decoded picture, so the bitmap is flipped vertically.
    // With image.height 4 and no scaling, bitmap row 0 reads decoded row 3.
    const uint8_t* row = image.Row(image.height - 1 - sy);
    uint32_t* out = bitmap->pixels.data() + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = row + size_t(int64_t(x) * image.width / w) * 4;
      // Each decoded pixel is 4 bytes. Byte 2 becomes the red field, byte 1 green and byte 0 blue,
      // and byte 3 is dropped, giving the bitmap's XRGB layout.
      out[x] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
  }
  return bitmap;
}

HBITMAP DecodeBitmap(const uint8_t* bytes, size_t size, int width, int height) {
  imagecodecs::ImageData image;
  // A picture that fails to decode or has a zero side gives null rather than an empty bitmap.
  if (!imagecodecs::DecodeBmp(bytes, size, image) || image.width == 0 || image.height == 0) return nullptr;
  return BitmapFromImage(image, width, height);
}

}  // namespace

HANDLE LoadImageA(HINSTANCE, LPCSTR name, UINT type, int width, int height, UINT flags) {
  // Only bitmaps are handled. Any other flag than LR_LOADFROMFILE has no effect, and the instance
  // argument is not used.
  if (type != IMAGE_BITMAP || !name || width < 0 || height < 0) return nullptr;
  if (flags & LR_LOADFROMFILE) {
    // A file load needs a real path, so a numeric resource id is refused.
    if (IS_INTRESOURCE(name)) return nullptr;
    std::vector<uint8_t> data;
    if (!platform::ReadWindowsFile(name, MaxBmpBytes, &data)) return nullptr;
    return DecodeBitmap(data.data(), data.size(), width, height);
  }
  // Without LR_LOADFROMFILE the name is looked up among the program's RT_BITMAP resources. The
  // resource bytes are decoded in place.
  const ProgramResource* resource = platform::FindProgramResource(RT_BITMAP, name);
  if (!resource) return nullptr;
  return DecodeBitmap(static_cast<const uint8_t*>(resource->data), resource->size, width, height);
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
  // Loads at the picture's own size. LR_CREATEDIBSECTION changes nothing in LoadImageA; only the
  // absence of LR_LOADFROMFILE matters.
  return static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}
