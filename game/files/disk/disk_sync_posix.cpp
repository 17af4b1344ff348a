// The disk syncs where the C library is POSIX: fsync of the file, and of its folder after the rename,
// which is what makes the new name itself survive; ftruncate cuts a file; a file may be written when it
// opens for writing.
#include "game/files/disk/disk_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace {
void SyncFolderOf(const char* path) {
  std::string folder(path);
  size_t slash = folder.find_last_of('/');
  folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
  int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;  // the file is replaced all the same; only the crash guarantee is gone
  fsync(descriptor);
  close(descriptor);
}
}  // namespace

bool MayWriteFile(const char* path) {
  // Not blocking: a named pipe without a reader refuses at once.
  int descriptor = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  close(descriptor);
  return true;
}

bool CutFile(std::FILE* file, size_t size) { return ftruncate(fileno(file), off_t(size)) == 0; }

bool SyncFileToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }

bool RenameOnDisk(const char* from, const char* to) {
  if (std::rename(from, to) != 0) return false;
  SyncFolderOf(to);
  return true;
}
