// The archive registry, built before WinMain and only unlinked at exit, and the mounting of archives.
#include "files/archive_registry.h"

#include "files/tar_archive.h"

KList ArchiveRegistry;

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
