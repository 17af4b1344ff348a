// Puts a fuzz input into a file, for targets whose reader takes a path.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// A path of this process's own in the temporary folder (TMPDIR when set: campaigns and replays point it
// at a tmpfs, where the syncs of the files saved there reach no disk).
inline std::string ScratchPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))).string();
}

// The input file of a target whose reader takes a path, removed when the process ends.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& name) : path_(ScratchPath(name)) {}
  ~ScratchFile() { std::remove(path_.c_str()); }
  const char* Path() const { return path_.c_str(); }

 private:
  std::string path_;
};

// False when the file cannot be written. An empty input (whose data may be null) makes an empty file.
inline bool WriteInputFile(const char* path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  bool whole = size == 0 || std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && whole;
}
