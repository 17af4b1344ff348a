// The image kit: decode BMP, GIF, JPEG, PNG and TGA from memory, read pixels, build an image from
// 32-bit pixels, save BMP, JPEG, PNG and TGA, and draw into a device context.
#pragma once
#include <memory>

#include <windows.h>

// Format ids of the kit (the values callers pass).
enum ENUM_CXIMAGE_FORMATS {
  CXIMAGE_FORMAT_UNKNOWN = 0,
  CXIMAGE_FORMAT_BMP = 1,
  CXIMAGE_FORMAT_GIF = 2,
  CXIMAGE_FORMAT_JPG = 3,
  CXIMAGE_FORMAT_PNG = 4,
  CXIMAGE_FORMAT_TGA = 7,
};

// Colour types: GetColorType() is exactly COLORTYPE_ALPHA for every image with an alpha channel.
#define COLORTYPE_PALETTE 1
#define COLORTYPE_COLOR 2
#define COLORTYPE_ALPHA 4

namespace imagecodecs {
struct ImageData;
}

class CxImage {
 public:
  // An empty image (0 by 0); the format id is not used.
  explicit CxImage(DWORD imageType = 0);
  // Decodes a block by format id; the block may be freed afterwards. Bytes the kit cannot decode, or an
  // unsupported id, give an empty image.
  CxImage(BYTE* buffer, DWORD size, DWORD imageType);
  virtual ~CxImage();
  CxImage(const CxImage&) = delete;
  CxImage& operator=(const CxImage&) = delete;

  bool IsValid() const;
  DWORD GetWidth() const;
  DWORD GetHeight() const;
  // 32 with an alpha channel, 8 for an indexed source without one, else 24; 0 when empty.
  WORD GetBpp() const;
  BYTE GetColorType() const;
  // Blue, green, red and alpha of column x, row y counted from the bottom. Alpha is 255 without an alpha
  // channel or when not asked for; positions outside the image read all zero.
  RGBQUAD GetPixelColor(long x, long y, bool getAlpha = true) const;
  // The blue, green, red, alpha bytes of row y counted from the bottom, for readers of whole rows; the
  // fourth bytes mean something only with an alpha channel. None outside the image.
  const BYTE* GetRowBits(DWORD y) const;

  // Takes 24-bit (blue, green, red) or 32-bit (blue, green, red, alpha) pixels, rows bottom first
  // unless flip is set; with 32 bits the fourth byte becomes the alpha channel.
  bool CreateFromArray(BYTE* pixels, DWORD width, DWORD height, DWORD bitsPerPixel, DWORD bytesPerLine, bool flip);
  // Writes the image to a Windows path as BMP, JPEG, PNG or TGA; false when it cannot.
  bool Save(const char* fileName, DWORD imageType);
  // Draws the image with its top-left corner at (x, y) through SetPixel; cx and cy other than -1 stretch it
  // (nearest pixel). Clipping and smoothing are not offered. Returns nonzero when something was drawn.
  long Draw(HDC dc, long x = 0, long y = 0, long cx = -1, long cy = -1, RECT* clip = nullptr, bool smooth = false);

 private:
  std::unique_ptr<imagecodecs::ImageData> image_;
};
