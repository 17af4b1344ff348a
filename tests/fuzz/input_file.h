// Puts a fuzz input into a file, for targets whose reader takes a path.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// The temporary folder (TMPDIR when set: campaigns and replays point it at a tmpfs, where the syncs of
// the files saved there reach no disk). Without one the target refuses to run, in words of its own, so
// that the refusal is not mistaken for a crash or a crash for it.
inline std::filesystem::path ScratchFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) {
    std::fprintf(stderr, "no temporary folder to write in: %s\n", error.message().c_str());
    std::exit(EXIT_FAILURE);
  }
  return folder;
}

// A path of this process's own in the temporary folder.
inline std::string ScratchPath(const std::string& name) {
  return (ScratchFolder() / (name + "_" + std::to_string(getpid()))).string();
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
