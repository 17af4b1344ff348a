// Puts a fuzz input into a file, for targets whose reader takes a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// False when the file cannot be written. An empty input (whose data may be null) makes an empty file.
inline bool WriteInputFile(const char* path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  bool whole = size == 0 || std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && whole;
}
