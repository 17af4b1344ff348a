// Pushing a replaced file down to the disk, so that a power loss brings back the old file or the new
// one, never an empty one, cutting a file rewritten in place to its new length, and whether a file may
// be replaced at all. Each host has its own file of these (disk_sync_posix, disk_sync_windows).
#pragma once

#include <cstdio>

// Whether the existing file may be opened for writing, as the host's own rules say (permissions,
// the read-only attribute). Opens nothing for long and changes nothing.
bool MayWriteFile(const char* path);

// The file ends after its first size bytes (its buffers flushed before). False when it could not be cut.
bool CutFile(std::FILE* file, size_t size);

// The bytes already flushed from file reach the disk. False when the system reports they may not.
bool SyncFileToDisk(std::FILE* file);

// Puts from in the place of to (which may exist) and returns once the new name is on the disk. False
// when nothing was renamed.
bool RenameOnDisk(const char* from, const char* to);
