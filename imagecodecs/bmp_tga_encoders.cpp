// Our own BMP (24-bit) and TGA (24-bit, or 32-bit with alpha) writers; both formats store
// rows bottom first, as the pixel store does.
#include <image_codecs.h>

namespace imagecodecs {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

bool EncodeBmp(const ImageData& image, std::vector<uint8_t>& out) {
  out.clear();
  if (image.width == 0 || image.height == 0) return false;
  const uint32_t stride = (image.width * 3 + 3) & ~3u;
  const uint32_t pixelBytes = stride * image.height;
  out.reserve(54 + size_t(pixelBytes));
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + pixelBytes);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, image.width);
  Put32(out, image.height);
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, pixelBytes);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (uint32_t y = 0; y < image.height; ++y) {
    const uint8_t* row = image.Row(y);
    for (uint32_t x = 0; x < image.width; ++x) out.insert(out.end(), row + 4 * size_t(x), row + 4 * size_t(x) + 3);
    out.resize(out.size() + (stride - image.width * 3), 0);
  }
  return true;
}

bool EncodeTga(const ImageData& image, std::vector<uint8_t>& out) {
  out.clear();
  if (image.width == 0 || image.height == 0 || image.width > 0xFFFF || image.height > 0xFFFF) return false;
  const size_t bytes = image.hasAlpha ? 4 : 3;
  out.reserve(18 + size_t(image.width) * image.height * bytes);
  out.push_back(0);               // no identification field
  out.push_back(0);               // no colour map
  out.push_back(2);               // uncompressed true colour
  out.resize(out.size() + 9, 0);  // colour map spec and origin
  Put16(out, image.width);
  Put16(out, image.height);
  out.push_back(uint8_t(bytes * 8));
  out.push_back(image.hasAlpha ? 8 : 0);  // alpha bits; bottom-left origin
  for (uint32_t y = 0; y < image.height; ++y) {
    const uint8_t* row = image.Row(y);
    for (uint32_t x = 0; x < image.width; ++x) {
      const uint8_t* p = row + 4 * size_t(x);
      out.insert(out.end(), p, p + 3);
      if (image.hasAlpha) out.push_back(p[3]);
    }
  }
  return true;
}

}  // namespace imagecodecs
