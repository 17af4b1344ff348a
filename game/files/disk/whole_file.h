// Whole-file reads into a bounded buffer and crash-safe whole-file replacement, for the game's small
// settings and score files.
#pragma once

#include <cstddef>

enum class WholeFileRead { Ok, Missing, TooLong };

// Reads the file into buffer, at most capacity bytes; size gets the count read. TooLong when the file
// holds more than capacity bytes (buffer then holds the first capacity of them).
WholeFileRead ReadWholeFile(const char* path, void* buffer, size_t capacity, size_t& size);

// Writes the bytes to a temporary file beside path, syncs it to the disk and renames it over path, so
// that a crash, a power loss or a full disk leaves the previous file whole; the new file keeps the old
// one's mode, and a symbolic link is followed to the file it names. A file that cannot be opened for
// writing is left as it is; where no file can be made beside it, it is rewritten in place (the new bytes
// over the old, then cut to their length) and synced.
// False when the file was not replaced.
bool ReplaceWholeFile(const char* path, const void* bytes, size_t size);
