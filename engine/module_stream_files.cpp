// DUMB's file layer on CrtFopen (DUMB's own stdio layer would hand a Windows path to the C library),
// and the loader chain of the module stream.
#include "module_stream_files.h"

#include <windows.h>

#include <dumb.h>

#include <cstdio>

namespace {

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

void RegisterModuleFiles() { register_dumbfile_system(&layerFiles); }

DUH* LoadModuleFile(const char* path) {
  if (!path) return nullptr;
  DUH* module = dumb_load_it(path);
  if (!module) module = dumb_load_xm(path);
  if (!module) module = dumb_load_s3m(path);
  if (!module) module = dumb_load_mod(path);
  return module;
}
