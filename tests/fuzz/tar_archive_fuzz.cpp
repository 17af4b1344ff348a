// Fuzz target of the TAR reader: any bytes as an archive, looked up by a few names and read through entries.
#include <cstdint>
#include <vector>

#include "engine/files/file_stream.h"
#include "engine/files/tar_archive.h"
#include "tests/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile input("qv_tar_fuzz");
  if (!WriteInputFile(input.Path(), data, size)) return 0;

  KTarArchive archive;
  if (archive.OpenArchive(input.Path()) != 0) return 0;
  for (const char* name : {"sprites.bmp", "gfx\\tiles.bmp", "", "a"}) {
    KFileStream entry;
    if (archive.FindEntry(name, &entry) != 0) continue;
    int32_t length = 0;
    entry.Seek(2, 0);
    entry.Tell(&length);
    entry.Seek(0, 0);
    std::vector<char> buffer(size_t(length > 0 && length < 65536 ? length : 1));
    entry.Read(buffer.data(), int32_t(buffer.size()));
  }
  return 0;
}
