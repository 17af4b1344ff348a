// The disk syncs of the Windows run-time: _commit flushes the file's buffers to the disk, _chsize_s cuts
// a file, and the standard library's rename replaces an existing file (which the C library's rename
// refuses). Folders have no sync of their own there. _access tells a file of the read-only attribute,
// which no one writes.
#include "game/files/disk/disk_sync.h"

#include <io.h>

#include <filesystem>
#include <system_error>

namespace {
constexpr int WritePermission = 2;  // _access's mode for "may be written"
}

bool MayWriteFile(const char* path) { return _access(path, WritePermission) == 0; }

bool CutFile(std::FILE* file, size_t size) { return _chsize_s(_fileno(file), static_cast<__int64>(size)) == 0; }

bool SyncFileToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

bool RenameOnDisk(const char* from, const char* to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}
