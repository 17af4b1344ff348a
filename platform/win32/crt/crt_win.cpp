// The run-time calls with Windows behaviour: wall-clock clock(), the run-time's generator, path-aware fopen
// and the ASCII-only case helpers.
#include <crt_win.h>

#include <chrono>
#include <cstring>
#include <string>

#include "platform/win32/files/path_resolver.h"

namespace {

const auto processStart = std::chrono::steady_clock::now();
unsigned int randState = 1;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

}  // namespace

long CrtClock(void) {
  return long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart)
                  .count());
}

int CrtRand(void) {
  randState = randState * 214013u + 2531011u;
  return int((randState >> 16) & 0x7FFF);
}

void CrtSrand(unsigned int seed) { randState = seed; }

FILE* CrtFopen(const char* windowsPath, const char* mode) {
  if (!windowsPath || !mode) return nullptr;
  std::string path = platform::ResolvePath(windowsPath);
  if (path.empty()) return nullptr;
  // Text and binary are the same here: files are written without carriage returns.
  std::string linuxMode;
  for (const char* m = mode; *m; ++m) {
    if (*m != 't') linuxMode += *m;
  }
  return fopen(path.c_str(), linuxMode.c_str());
}

int CrtRemove(const char* windowsPath) {
  std::string path = platform::ResolvePath(windowsPath);
  return path.empty() ? -1 : remove(path.c_str());
}

char* CrtHostPath(char* path, size_t capacity) {
  if (!path || capacity == 0) return path;
  const std::string host = platform::ResolvePath(path);
  // A drive other than Z: has no host form: the Windows text is handed back as it was formed.
  if (host.empty()) return path;
  if (host.size() < capacity)
    std::memcpy(path, host.c_str(), host.size() + 1);
  else
    path[0] = '\0';
  return path;
}

char* _strlwr(char* text) {
  for (char* c = text; c && *c; ++c) *c = LowerAscii(*c);
  return text;
}

char* _strupr(char* text) {
  for (char* c = text; c && *c; ++c) *c = UpperAscii(*c);
  return text;
}

int _strnicmp(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    int ca = (unsigned char)LowerAscii(a[i]);
    int cb = (unsigned char)LowerAscii(b[i]);
    if (ca != cb || ca == 0) return ca - cb;
  }
  return 0;
}

int _stricmp(const char* a, const char* b) { return _strnicmp(a, b, size_t(-1)); }
