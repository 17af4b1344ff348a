// KFileStream: read-only file access that asks the mounted archives first and then the disk.
#pragma once
#include <stdint.h>
#include <stdio.h>

#include "engine/core/k_list.h"

// Result codes of the file reader.
enum FileStreamResult : int32_t {
  StreamOk = 0,
  StreamNotOpen = 100,  // also: already open, not in this archive
  StreamBadMode = 102,
  StreamCannotOpen = 104,  // also: end of archive
  StreamShortRead = 106,   // also: archive without a file, archive ended without an end block
};

class KFileStream : public KListNode {
 public:
  static constexpr int32_t OpenMode = 1000;

  KFileStream() = default;
  ~KFileStream() override;

  int32_t Open(const char* path, int32_t mode);
  // Makes this stream read size bytes of archive in place, from the archive's current position.
  int32_t OpenEntry(KFileStream* archive, int32_t size);
  void Close();
  int32_t Seek(int32_t origin, int32_t offset);
  int32_t Tell(int32_t* position);
  int32_t Read(void* buffer, int32_t count);
  // A plain stream holds no entries.
  virtual int32_t FindEntry(const char* name, KFileStream* stream);

 protected:
  FILE* file = nullptr;
  uint8_t borrowed = 0;
  int32_t state = 0;
  int32_t entryStart = 0;
  int32_t entrySize = 0;
};
