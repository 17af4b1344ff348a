// Reads a file named by a Windows path into memory, with a size cap so a huge file is refused.
#include "platform/win32/resources/resources_file_data.h"

#include <stdio.h>

#include <string>

#include "platform/win32/files/path_resolver.h"

namespace platform {

bool ReadWindowsFile(const char* windowsPath, size_t maxBytes, std::vector<uint8_t>* data) {
  if (!windowsPath || !data) return false;
  std::string path = ResolvePath(windowsPath);
  if (path.empty()) return false;
  FILE* file = fopen(path.c_str(), "rb");
  if (!file) return false;
  data->clear();
  uint8_t chunk[65536];
  bool ok = true;
  for (;;) {
    size_t got = fread(chunk, 1, sizeof chunk, file);
    if (got == 0) {
      ok = !ferror(file);
      break;
    }
    if (data->size() + got > maxBytes) {
      ok = false;
      break;
    }
    data->insert(data->end(), chunk, chunk + got);
  }
  fclose(file);
  if (!ok) data->clear();
  return ok;
}

}  // namespace platform
