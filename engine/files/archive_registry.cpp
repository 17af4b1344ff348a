// The archive registry, built before WinMain and destroyed at exit with the archives it holds, and the
// mounting of archives.
#include "engine/files/archive_registry.h"

#include "engine/files/tar_archive.h"

KArchiveList ArchiveRegistry;

KArchiveList::~KArchiveList() {
  while (KListNode* archive = First()) {
    Remove(archive);
    delete archive;
  }
}

int32_t AddArchive(const char* path) {
  KTarArchive* archive = new KTarArchive;
  int32_t result = archive->OpenArchive(path);
  if (result != StreamOk) {
    delete archive;
    return result;
  }
  ArchiveRegistry.Append(archive);
  return StreamOk;
}
