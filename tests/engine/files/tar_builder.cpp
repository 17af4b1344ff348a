// The TAR writer of the engine tests (ustar headers with octal sizes and a valid checksum).
#include "tests/engine/files/tar_builder.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

std::string BuildTar(const std::vector<TarMember>& members, bool withEndBlock) {
  std::string out;
  for (const TarMember& m : members) {
    char header[512] = {};
    std::strncpy(header, m.name.c_str(), 100);
    std::snprintf(header + 100, 8, "%07o", 0644);
    std::snprintf(header + 124, 12, "%011o", unsigned(m.data.size()));
    header[156] = m.type;
    std::memcpy(header + 257, "ustar", 5);
    std::memset(header + 148, ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : header) sum += c;
    std::snprintf(header + 148, 8, "%06o", sum);
    out.append(header, 512);
    out += m.data;
    out.append((512 - m.data.size() % 512) % 512, '\0');
  }
  if (withEndBlock) out.append(1024, '\0');
  return out;
}

namespace {

// This process's folder of written files, removed with everything in it when the process ends.
class ProcessTempFolder {
 public:
  ProcessTempFolder()
      : path_(std::filesystem::temp_directory_path() / ("qv_engine_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ProcessTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::string WriteTempFile(const std::string& name, const std::string& bytes) {
  static const ProcessTempFolder folder;
  auto path = (folder.Path() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}
