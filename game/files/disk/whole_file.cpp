// Bounded whole-file reads and replacement through a temporary file synced to the disk and a rename.
#include "game/files/disk/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/files/disk/disk_sync.h"

namespace {

namespace fs = std::filesystem;

constexpr int MaxLinkHops = 40;  // Linux's own limit: a loop of links names no file

// The file a save replaces: a symbolic link is followed, so that the file it names gets the new bytes
// and the link stays a link.
fs::path FileNamedBy(const char* path) {
  fs::path file = path;
  std::error_code error;
  for (int hops = 0; hops < MaxLinkHops && fs::is_symlink(fs::symlink_status(file, error)); ++hops) {
    fs::path next = fs::read_symlink(file, error);
    if (error) break;
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return file;
}

// Writes the bytes from the file's start over whatever it held, then cuts it where they end: a file
// rewritten in place keeps its old length until the new bytes are in, and is never left empty.
bool WriteSynced(std::FILE* file, const void* bytes, size_t size) {
  bool written = std::fwrite(bytes, 1, size, file) == size;
  written = std::fflush(file) == 0 && written;
  written = written && CutFile(file, size) && SyncFileToDisk(file);
  return std::fclose(file) == 0 && written;
}

}  // namespace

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
  const fs::path target = FileNamedBy(path);
  std::error_code error;
  const fs::file_status old = fs::status(target, error);
  // A file the user may not write (a write-protected one, the read-only attribute) is left as it is.
  if (fs::exists(old) && !MayWriteFile(target.string().c_str())) return false;
  const std::string temporary = target.string() + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) {
    // No file can be made beside it (a folder the user may not write): the file itself is rewritten,
    // opened without cutting it first.
    file = std::fopen(target.string().c_str(), fs::exists(old) ? "r+b" : "wb");
    return file && WriteSynced(file, bytes, size);
  }
  if (fs::exists(old)) fs::permissions(temporary, old.permissions(), error);
  // Synced before the rename: otherwise a crash can put the new name on a file whose bytes never landed.
  if (WriteSynced(file, bytes, size) && RenameOnDisk(temporary.c_str(), target.string().c_str())) return true;
  std::remove(temporary.c_str());
  return false;
}
