// TAR lookup: 512-byte headers, names compared without case over 100 bytes, octal sizes read strictly within
// their 12 bytes, data skipped by seeking. Offsets are checked so a damaged archive ends with a code.
#include "engine/files/tar_archive.h"

#include <windows.h>

#include <cstring>

#include "engine/core/bounded_copy.h"

namespace {

const int BlockSize = 512;
const int NameField = 100;
const int SizeOffset = 124;
const int SizeField = 12;
const int TypeOffset = 156;

// The size field: octal digits up to the first other byte, never past the field's 12 bytes.
int64_t OctalSize(const unsigned char* header) {
  int64_t value = 0;
  for (int i = 0; i < SizeField; ++i) {
    unsigned char c = header[SizeOffset + i];
    if (c < '0' || c > '7') break;
    value = value * 8 + (c - '0');
  }
  return value;
}

bool AllZero(const unsigned char* block) {
  for (int i = 0; i < BlockSize; ++i) {
    if (block[i]) return false;
  }
  return true;
}

}  // namespace

int32_t KTarArchive::OpenArchive(const char* path) { return Open(path, OpenMode); }

int32_t KTarArchive::FindEntry(const char* name, KFileStream* stream) {
  char wanted[MAX_PATH];
  CopyBounded(wanted, name);
  for (char* c = wanted; *c; ++c) {
    if (*c == '\\') *c = '/';
  }
  int32_t result = Seek(0, 0);
  if (result != StreamOk) return result;
  unsigned char header[BlockSize];
  int64_t position = entryStart;  // where the current header starts, relative to the file
  for (;;) {
    result = Read(header, BlockSize);
    if (result != StreamOk) return result;
    if (AllZero(header)) return StreamCannotOpen;
    int64_t size = OctalSize(header);
    char type = char(header[TypeOffset]);
    // The name field need not be terminated: compare at most its 100 bytes.
    char entryName[NameField + 1];
    std::memcpy(entryName, header, NameField);
    entryName[NameField] = '\0';
    if ((type == '0' || type == '\0') && _strnicmp(entryName, wanted, NameField) == 0) {
      // Entries are addressed with 32-bit offsets; one that cannot be cannot be opened.
      if (size > INT32_MAX) return StreamShortRead;
      return stream ? stream->OpenEntry(this, int32_t(size)) : StreamNotOpen;
    }
    int64_t padded = (size + (BlockSize - 1)) & ~int64_t(BlockSize - 1);
    position += BlockSize + padded;
    // Each step moves forward by at least one block; beyond 32-bit offsets the archive cannot go on.
    if (position > INT32_MAX - BlockSize) return StreamShortRead;
    result = Seek(0, int32_t(position - entryStart));
    if (result != StreamOk) return result;
  }
}
