// KFileStream: opens by name through the archive registry, then from disk; entry streams read in place.
#include "engine/files/file_stream.h"

#include <windows.h>
#include <crt_win.h>

#include <cstring>

#include "engine/core/bounded_copy.h"
#include "engine/files/app_folder.h"
#include "engine/files/archive_registry.h"
#include "engine/files/tar_archive.h"

namespace {

// The name the archives know: a path under the (lower-cased) application folder loses that folder.
void LookupName(const char* path, char (&name)[MAX_PATH]) {
  // Static, so one copy of the folder serves every call; it is fetched and lower-cased again on
  // each call.
  static char folder[MAX_PATH];
  CopyBounded(folder, GetAppFolder());
  _strlwr(folder);
  size_t length = std::strlen(folder);
  const char* rest = path;
  // The folder matches only as a whole prefix with at least one more character after it, and that
  // character is skipped as the separator. With folder c:\game, the path c:\game\data\a.png
  // becomes data\a.png, while c:\game alone stays as it is.
  if (length > 0 && std::strncmp(path, folder, length) == 0 && path[length] != '\0') rest = path + length + 1;
  CopyBounded(name, rest);
}

}  // namespace

KFileStream::~KFileStream() { Close(); }

int32_t KFileStream::Open(const char* path, int32_t mode) {
  if (!path) return StreamCannotOpen;
  // One static buffer is shared by every stream, and the archives read it only during this call.
  static char name[MAX_PATH];
  LookupName(path, name);
  if (state == OpenMode) return StreamNotOpen;
  if (mode != OpenMode) return StreamBadMode;
  // Archives are tried in mounting order. The first whose FindEntry succeeds has already made this
  // an entry stream; only if none does is the disk path opened.
  for (KListNode* node = ArchiveRegistry.First(); node; node = ArchiveRegistry.After(node)) {
    if (static_cast<KTarArchive*>(node)->FindEntry(name, this) == StreamOk) return StreamOk;
  }
  file = CrtFopen(path, "rb");
  if (!file) return StreamCannotOpen;
  state = OpenMode;
  entryStart = 0;
  entrySize = 0;
  borrowed = 0;
  return StreamOk;
}

int32_t KFileStream::OpenEntry(KFileStream* archive, int32_t size) {
  if (state == OpenMode || !archive || archive->state != OpenMode) return StreamNotOpen;
  if (!archive->file) return StreamShortRead;
  // The entry reuses the archive's FILE, so both share one file position. The entry starts
  // wherever the archive was left, which after FindEntry is just past the matching header.
  file = archive->file;
  borrowed = 1;
  state = OpenMode;
  entryStart = int32_t(ftell(file));
  entrySize = size;
  return StreamOk;
}

void KFileStream::Close() {
  if (state != OpenMode && !file) return;
  // A borrowed FILE belongs to the archive and stays open for it.
  if (file && !borrowed) fclose(file);
  file = nullptr;
  borrowed = 0;
  state = 0;
  entryStart = 0;
  entrySize = 0;
}

int32_t KFileStream::Seek(int32_t origin, int32_t offset) {
  if (state != OpenMode) return StreamNotOpen;
  // Offsets are summed in 64 bits so a hostile size cannot wrap the position.
  switch (origin) {
    case 0:
      fseek(file, long(int64_t(entryStart) + offset), SEEK_SET);
      break;
    case 1:
      fseek(file, long(offset), SEEK_CUR);
      break;
    case 2:
      // For an entry, offset counts back from the entry's end: entryStart 1536, entrySize 100 and
      // offset 10 seek to 1626.
      if (entrySize != 0) fseek(file, long(int64_t(entryStart) + entrySize - offset), SEEK_SET);
      else fseek(file, long(offset), SEEK_END);
      break;
    default:
      return StreamBadMode;
  }
  return StreamOk;
}

int32_t KFileStream::Tell(int32_t* position) {
  if (state != OpenMode) return StreamNotOpen;
  // Positions are relative to the entry start, which is 0 for a disk file.
  if (position) *position = int32_t(ftell(file) - entryStart);
  return StreamOk;
}

int32_t KFileStream::Read(void* buffer, int32_t count) {
  if (state != OpenMode) return StreamNotOpen;
  if (count <= 0 || !buffer) return StreamShortRead;
  size_t got = fread(buffer, 1, size_t(count), file);
  return got < size_t(count) ? StreamShortRead : StreamOk;
}

int32_t KFileStream::FindEntry(const char*, KFileStream*) { return StreamNotOpen; }
