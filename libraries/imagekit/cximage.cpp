// The image kit's public class: picks the codec by format id and reads and writes the pixel store.
#include <windows.h>
#include <wingdi.h>
#include <crt_win.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <image_codecs.h>
#include <ximage.h>

using imagecodecs::ImageData;

namespace {

// Size of the buffer the name is copied into, the terminator included.
constexpr size_t HostPathCapacity = 4096;

// Whether the file of this Windows name is a plain file, not a device.
bool IsPlainFile(const char* fileName) {
  std::vector<char> hostPath(HostPathCapacity);
  const int length = std::snprintf(hostPath.data(), hostPath.size(), "%s", fileName);
  // A name that does not fit, or a failed format, counts as no plain file, so WriteWholeFile then
  // removes nothing.
  if (length < 0 || size_t(length) >= hostPath.size()) return false;
  // CrtHostPath rewrites the buffer in place; an empty result is treated as no plain file.
  CrtHostPath(hostPath.data(), hostPath.size());
  std::error_code error;
  // The error_code overload turns a missing file or a failed lookup into false instead of an
  // exception.
  return hostPath[0] != '\0' && std::filesystem::is_regular_file(hostPath.data(), error);
}

// A write that fails part way (a full disk) takes the broken file away again. Only a plain file is
// removed: a device such as /dev/full is no picture of ours.
bool WriteWholeFile(const char* fileName, const std::vector<uint8_t>& bytes) {
  FILE* file = CrtFopen(fileName, "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose is checked as well as fwrite, because buffered bytes may fail only when they are
  // flushed; both must succeed.
  if (std::fclose(file) == 0 && written) return true;
  // Only a failed write reaches here, and only a plain file is removed.
  if (IsPlainFile(fileName)) CrtRemove(fileName);
  return false;
}

}  // namespace

// image_ is always allocated, so every member below dereferences it without a null check.
CxImage::CxImage(DWORD) : image_(std::make_unique<ImageData>()) {}

// Delegating first means image_ exists even when the early return is taken.
CxImage::CxImage(BYTE* buffer, DWORD size, DWORD imageType) : CxImage(imageType) {
  if (!buffer || size == 0) return;
  // The decoders' results are not checked; IsValid tells the caller afterwards whether anything
  // was decoded.
  switch (imageType) {
    case CXIMAGE_FORMAT_BMP:
      imagecodecs::DecodeBmp(buffer, size, *image_);
      break;
    case CXIMAGE_FORMAT_GIF:
      imagecodecs::DecodeGif(buffer, size, *image_);
      break;
    case CXIMAGE_FORMAT_JPG:
      imagecodecs::DecodeJpeg(buffer, size, *image_);
      break;
    case CXIMAGE_FORMAT_PNG:
      imagecodecs::DecodePng(buffer, size, *image_);
      break;
    case CXIMAGE_FORMAT_TGA:
      imagecodecs::DecodeTga(buffer, size, *image_);
      break;
    default:
      break;
  }
}

CxImage::~CxImage() = default;

// Validity rests on the width alone.
bool CxImage::IsValid() const { return image_->width > 0; }
DWORD CxImage::GetWidth() const { return image_->width; }
DWORD CxImage::GetHeight() const { return image_->height; }

WORD CxImage::GetBpp() const {
  if (!IsValid()) return 0;
  // Alpha takes precedence: an indexed source with alpha still reports 32.
  return image_->hasAlpha ? 32 : image_->palettised ? 8 : 24;
}

BYTE CxImage::GetColorType() const {
  if (image_->hasAlpha) return COLORTYPE_ALPHA;
  return image_->palettised ? COLORTYPE_PALETTE : COLORTYPE_COLOR;
}

RGBQUAD CxImage::GetPixelColor(long x, long y, bool getAlpha) const {
  RGBQUAD colour = {0, 0, 0, 0};
  // Negative coordinates are tested before the unsigned casts, so -1 cannot wrap to a huge column.
  if (x < 0 || y < 0 || uint64_t(x) >= image_->width || uint64_t(y) >= image_->height) return colour;
  // Pixels are stored as four bytes each whatever GetBpp reports.
  const uint8_t* p = image_->Row(uint32_t(y)) + size_t(x) * 4;
  colour.rgbBlue = p[0];
  colour.rgbGreen = p[1];
  colour.rgbRed = p[2];
  colour.rgbReserved = (getAlpha && image_->hasAlpha) ? p[3] : 255;
  return colour;
}

const BYTE* CxImage::GetRowBits(DWORD y) const { return y < image_->height ? image_->Row(uint32_t(y)) : nullptr; }

bool CxImage::CreateFromArray(BYTE* pixels, DWORD width, DWORD height, DWORD bitsPerPixel, DWORD bytesPerLine,
                              bool flip) {
  // The image is cleared first, so any failure below leaves an empty image.
  image_->Clear();
  if (!pixels || (bitsPerPixel != 24 && bitsPerPixel != 32)) return false;
  const size_t bytes = bitsPerPixel / 8;
  // The product is taken in 64 bits so that it cannot overflow: a width of 100 at 32 bits needs a
  // bytesPerLine of at least 400.
  if (uint64_t(bytesPerLine) < uint64_t(width) * bytes || !image_->Allocate(width, height)) return false;
  for (DWORD row = 0; row < height; ++row) {
    const BYTE* src = pixels + size_t(row) * bytesPerLine;
    // With flip, source row 0 lands in the last stored row.
    uint8_t* dst = image_->Row(flip ? height - 1 - row : row);
    for (DWORD x = 0; x < width; ++x, src += bytes, dst += 4) {
      std::memcpy(dst, src, 3);
      // 24-bit input gets an opaque alpha of 255.
      dst[3] = bytes == 4 ? src[3] : 255;
    }
  }
  image_->hasAlpha = bytes == 4;
  return true;
}

bool CxImage::Save(const char* fileName, DWORD imageType) {
  if (!fileName || !IsValid()) return false;
  std::vector<uint8_t> encoded;
  bool ok = false;
  switch (imageType) {
    case CXIMAGE_FORMAT_BMP:
      ok = imagecodecs::EncodeBmp(*image_, encoded);
      break;
    case CXIMAGE_FORMAT_JPG:
      ok = imagecodecs::EncodeJpeg(*image_, encoded);
      break;
    case CXIMAGE_FORMAT_PNG:
      ok = imagecodecs::EncodePng(*image_, encoded);
      break;
    case CXIMAGE_FORMAT_TGA:
      ok = imagecodecs::EncodeTga(*image_, encoded);
      break;
    default:
      break;
  }
  // The file is opened only after encoding succeeds, so GIF or an unknown id returns false without
  // touching the file.
  return ok && WriteWholeFile(fileName, encoded);
}

long CxImage::Draw(HDC dc, long x, long y, long cx, long cy, RECT*, bool) {
  if (!dc || !IsValid()) return 0;
  // A negative cx or cy means the natural size; a zero size draws nothing but still returns 1.
  const long width = cx < 0 ? long(image_->width) : cx, height = cy < 0 ? long(image_->height) : cy;
  for (long row = 0; row < height; ++row) {
    // Nearest-pixel mapping: a height of 300 stretched to 600 draws row 5 from source row 2; the
    // stored rows are bottom first, so the index is flipped.
    const uint32_t sourceRow = uint32_t(uint64_t(row) * image_->height / uint64_t(height));
    const uint8_t* src = image_->Row(image_->height - 1 - sourceRow);
    for (long column = 0; column < width; ++column) {
      const uint8_t* p = src + size_t(uint64_t(column) * image_->width / uint64_t(width)) * 4;
      // The stored order is blue, green, red, while RGB takes red first.
      SetPixel(dc, int(x + column), int(y + row), RGB(p[2], p[1], p[0]));
    }
  }
  return 1;
}
