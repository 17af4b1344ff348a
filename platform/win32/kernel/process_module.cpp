// Process and module calls: the program's file name in Windows form on drive Z:, the instance handle,
// the last-error value per thread, the version report and the immediate exit.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <windows.h>

#include "platform/win32/files/path_resolver.h"

struct HINSTANCE__ {
  int unused;
};

namespace {
thread_local DWORD lastError = 0;
}

DWORD GetModuleFileNameA(HMODULE, LPSTR fileName, DWORD size) {
  if (!fileName || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  char linuxPath[4096];
  ssize_t n = readlink("/proc/self/exe", linuxPath, sizeof linuxPath - 1);
  if (n <= 0) {
    fileName[0] = '\0';
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  linuxPath[n] = '\0';
  std::string windowsPath = platform::ToWindowsPath(linuxPath);
  // Like Windows: a name that does not fit is cut and still terminated.
  DWORD length = DWORD(windowsPath.size());
  if (length >= size) {
    length = size - 1;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
  }
  std::memcpy(fileName, windowsPath.data(), length);
  fileName[length] = '\0';
  return length;
}

HINSTANCE GetModuleHandleA(LPCSTR name) {
  static HINSTANCE__ instance;
  return name ? nullptr : &instance;
}

DWORD GetLastError(void) { return lastError; }

void SetLastError(DWORD error) { lastError = error; }

BOOL GetVersionExA(LPOSVERSIONINFOA info) {
  if (!info) return FALSE;
  info->dwMajorVersion = 5;
  info->dwMinorVersion = 1;
  info->dwBuildNumber = 2600;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  info->szCSDVersion[0] = '\0';
  return TRUE;
}

void ExitProcess(UINT exitCode) { std::exit(int(exitCode)); }
