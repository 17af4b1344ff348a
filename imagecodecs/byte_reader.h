// Bounds-checked little-endian reads over a caller's byte block for our own BMP and TGA code, and the
// read position that the library-backed decoders hand to their read callbacks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imagecodecs {

// A caller's block read front to back by a library's read callback.
struct MemoryInput {
  const uint8_t* data;
  size_t size;
  size_t at;
};

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Size() const { return size_; }
  bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
  const uint8_t* At(size_t offset) const { return data_ + offset; }
  // Reads return 0 past the end; callers check Has() where the difference matters.
  uint8_t U8(size_t offset) const { return Has(offset, 1) ? data_[offset] : 0; }
  uint16_t U16(size_t offset) const { return uint16_t(U8(offset) | U8(offset + 1) << 8); }
  uint32_t U32(size_t offset) const { return uint32_t(U16(offset)) | uint32_t(U16(offset + 2)) << 16; }

 private:
  const uint8_t* data_;
  size_t size_;
};

}  // namespace imagecodecs
