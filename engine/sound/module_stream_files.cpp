// DUMB's file layer on CrtFopen (DUMB's own stdio layer would hand a Windows path to the C library),
// and the loader chain of the module stream.
#include "sound/module_stream_files.h"

#include <windows.h>

#include <dumb.h>

#include <cstdio>
#include <cstring>

namespace {

// DUMB divides by the initial tempo while it loads (its first run through the song), so a header with
// a tempo or speed of 0 would end the process; such files are refused before any loader sees them.
// XM keeps both in 16 bits, of which DUMB takes the low byte.
bool HeaderStartsWithoutTempo(const char* path) {
  unsigned char header[80] = {};
  FILE* file = CrtFopen(path, "rb");
  if (!file) return false;
  size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  auto word = [&](size_t at) { return unsigned(header[at]) | unsigned(header[at + 1]) << 8; };
  if (got >= 0x34 && std::memcmp(header, "IMPM", 4) == 0) return header[0x32] == 0 || header[0x33] == 0;
  if (got >= 0x33 && std::memcmp(header + 0x2C, "SCRM", 4) == 0) return header[0x31] == 0 || header[0x32] == 0;
  if (got >= 80 && std::memcmp(header, "Extended Module: ", 17) == 0) return (word(76) & 0xFF) == 0 || (word(78) & 0xFF) == 0;
  return false;
}

void* OpenFile(const char* path) { return CrtFopen(path, "rb"); }

int SkipBytes(void* file, long count) { return std::fseek(static_cast<FILE*>(file), count, SEEK_CUR); }

int ReadByte(void* file) { return std::fgetc(static_cast<FILE*>(file)); }

long ReadBytes(char* target, long count, void* file) {
  if (count <= 0) return 0;
  return long(std::fread(target, 1, size_t(count), static_cast<FILE*>(file)));
}

void CloseFile(void* file) { std::fclose(static_cast<FILE*>(file)); }

DUMBFILE_SYSTEM layerFiles = {&OpenFile, &SkipBytes, &ReadByte, &ReadBytes, &CloseFile};

}  // namespace

DUH* LoadModuleFile(const char* path) {
  // DUMB has no file layer until one is registered; without it every load would crash, sound device or not.
  static const bool registered = (register_dumbfile_system(&layerFiles), true);
  (void)registered;
  if (!path || HeaderStartsWithoutTempo(path)) return nullptr;
  DUH* module = dumb_load_it(path);
  if (!module) module = dumb_load_xm(path);
  if (!module) module = dumb_load_s3m(path);
  if (!module) module = dumb_load_mod(path);
  return module;
}
