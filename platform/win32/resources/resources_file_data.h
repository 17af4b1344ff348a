// Whole-file reads for the layer's loaders (bitmaps, PNG pictures, samples, modules) by Windows path.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace platform {

// Reads the file named by a Windows path; false when it is missing, unreadable or larger than maxBytes.
bool ReadWindowsFile(const char* windowsPath, size_t maxBytes, std::vector<uint8_t>* data);

}  // namespace platform
