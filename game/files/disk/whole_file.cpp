// Bounded whole-file reads and replacement through a temporary file synced to the disk and a rename.
#include "game/files/disk/whole_file.h"

#include <cstdio>
#include <string>

#include "game/files/disk/disk_sync.h"

WholeFileRead ReadWholeFile(const char* path, void* buffer, size_t capacity, size_t& size) {
  size = 0;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return WholeFileRead::Missing;
  size = std::fread(buffer, 1, capacity, file);
  bool more = std::fgetc(file) != EOF;
  std::fclose(file);
  return more ? WholeFileRead::TooLong : WholeFileRead::Ok;
}

bool ReplaceWholeFile(const char* path, const void* bytes, size_t size) {
  std::string temporary = std::string(path) + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(bytes, 1, size, file) == size;
  written = std::fflush(file) == 0 && written;
  // Synced before the rename: otherwise a crash can put the new name on a file whose bytes never landed.
  written = written && SyncFileToDisk(file);
  written = std::fclose(file) == 0 && written;
  if (written && RenameOnDisk(temporary.c_str(), path)) return true;
  std::remove(temporary.c_str());
  return false;
}
