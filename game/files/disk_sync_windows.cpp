// The disk syncs of the Windows run-time: _commit flushes the file's buffers to the disk, and a
// write-through move both replaces an existing file (which the C library's rename refuses) and returns
// only once the move is on the disk. Folders have no sync of their own there.
#include "game/files/disk_sync.h"

#include <io.h>
#include <windows.h>

bool SyncFileToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

bool RenameOnDisk(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
