// The process-wide list of mounted archives, and AddArchive, which mounts one.
#pragma once
#include <stdint.h>

#include "engine/core/k_list.h"

// The registry's list: it owns the archives it holds and frees them when it is destroyed.
class KArchiveList : public KList {
 public:
  KArchiveList() = default;
  ~KArchiveList() override;
};

// Mounted KTarArchive objects in mounting order; they stay until the program ends, which frees them.
extern KArchiveList ArchiveRegistry;

// Mounts the TAR archive at path (itself looked up in the archives mounted before); 0 or the open's code.
int32_t AddArchive(const char* path);
