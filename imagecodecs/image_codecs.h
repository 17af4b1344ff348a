// The picture codecs' pixel store and their entry points: every decoder fills an ImageData, every
// encoder writes one. Plain C++ under the layer: the layer decodes its BMP pictures with them, the
// image kit wraps them in its CxImage class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace imagecodecs {

// Caps on what a decoder accepts, so that a forged header cannot ask for gigabytes.
constexpr uint32_t MaxImageSide = 16384;
constexpr uint64_t MaxImagePixels = uint64_t(1) << 25;

// Leaves new bytes unset: a decoder writes every pixel, or clears the store itself when it may skip some.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  UnsetAllocator() = default;
  template <typename U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// Pixels as blue, green, red, alpha bytes; row 0 is the bottom row of the picture.
struct ImageData {
  uint32_t width = 0;
  uint32_t height = 0;
  bool palettised = false;  // came from an indexed source (reported as 8 bits per pixel)
  bool hasAlpha = false;
  std::vector<uint8_t, UnsetAllocator<uint8_t>> bgra;

  // Checks the size against the caps and allocates unset pixels; false leaves the image empty.
  bool Allocate(uint32_t w, uint32_t h);
  void Clear();
  uint8_t* Row(uint32_t rowFromBottom) { return bgra.data() + size_t(rowFromBottom) * width * 4; }
  const uint8_t* Row(uint32_t rowFromBottom) const { return bgra.data() + size_t(rowFromBottom) * width * 4; }
  // A 32-bit source whose fourth bytes are all zero carries no alpha: keep it opaque.
  void DropEmptyAlpha();
};

bool DecodeBmp(const uint8_t* data, size_t size, ImageData& out);
bool DecodeGif(const uint8_t* data, size_t size, ImageData& out);
bool DecodeJpeg(const uint8_t* data, size_t size, ImageData& out);
bool DecodePng(const uint8_t* data, size_t size, ImageData& out);
bool DecodeTga(const uint8_t* data, size_t size, ImageData& out);

bool EncodeBmp(const ImageData& image, std::vector<uint8_t>& out);
bool EncodeJpeg(const ImageData& image, std::vector<uint8_t>& out);
bool EncodePng(const ImageData& image, std::vector<uint8_t>& out);
bool EncodeTga(const ImageData& image, std::vector<uint8_t>& out);

}  // namespace imagecodecs
