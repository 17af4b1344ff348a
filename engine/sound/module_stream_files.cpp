// DUMB's file layer on CrtFopen (DUMB's own stdio layer would hand a Windows path to the C library),
// and the loader chain of the module stream.
#include "engine/sound/module_stream_files.h"

#include <windows.h>
#include <crt_win.h>

#include <dumb.h>

#include <cstdio>
#include <vector>

#include <module_header.h>

namespace {

// Such files are refused before any loader sees them (see module_header.h); the whole file is read, as
// the sizes it gives are checked against its end.
bool RefusedBeforeDumb(const char* path) {
  FILE* file = CrtFopen(path, "rb");
  if (!file) return false;
  std::vector<unsigned char> bytes;
  unsigned char chunk[64 * 1024];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  return ModuleRefusedBeforeDumb(bytes.data(), bytes.size());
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
  if (!path || RefusedBeforeDumb(path)) return nullptr;
  // The quick loaders skip DUMB's first run through the song, which has no bound (a few hundred bytes
  // can keep it busy for seconds); what it finds, the length and the seek points by time, nothing here
  // uses: renderers start at an order, and the end of a play is seen by the loop callback.
  DUH* module = dumb_load_it_quick(path);
  if (!module) module = dumb_load_xm_quick(path);
  if (!module) module = dumb_load_s3m_quick(path);
  if (!module) module = dumb_load_mod_quick(path);
  return module;
}
