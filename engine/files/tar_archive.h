// KTarArchive: a file stream over a TAR file whose FindEntry scans the headers for a regular file.
#pragma once
#include "engine/files/file_stream.h"

class KTarArchive : public KFileStream {
 public:
  KTarArchive() = default;
  ~KTarArchive() override = default;

  int32_t OpenArchive(const char* path);
  // Scans from the first header; on a match stream becomes an entry stream on this archive.
  int32_t FindEntry(const char* name, KFileStream* stream) override;
};
