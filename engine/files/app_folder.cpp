// The application folder and MakeAppPath, each result in its own 260-byte buffer as the callers expect.
#include "engine/files/app_folder.h"

#include <windows.h>

#include <cstring>

#include "engine/clock/engine_clock.h"

namespace {

char AppFolder[MAX_PATH];
char folderCopy[MAX_PATH];
char appPath[MAX_PATH];

}  // namespace

void InitAppFolder() {
  AppFolder[0] = '\0';
  GetModuleFileNameA(nullptr, AppFolder, MAX_PATH);
  for (size_t i = std::strlen(AppFolder); i > 1; --i) {
    if (AppFolder[i - 1] == '\\') {
      AppFolder[i - 1] = '\0';
      break;
    }
  }
  // The game's first call starts the engine clock before any display reads it; later calls act as a resync.
  KClock::Init();
}

const char* GetAppFolder() {
  if (AppFolder[0] == '\0') InitAppFolder();
  std::memcpy(folderCopy, AppFolder, MAX_PATH);
  return folderCopy;
}

const char* MakeAppPath(const char* name) {
  std::memset(appPath, 0, sizeof appPath);
  if (AppFolder[0] == '\0') InitAppFolder();
  if (!name) name = "";
  if (name[0] == '\\' || name[0] == ':' || name[0] == '/') ++name;
  // The result keeps at most 259 characters: longer paths are cut.
  size_t used = 0;
  auto append = [&used](const char* text) {
    while (*text && used < sizeof appPath - 1) appPath[used++] = *text++;
  };
  if (!(name[0] != '\0' && name[1] == ':')) {
    append(AppFolder);
    append("\\");
  }
  append(name);
  for (char* c = appPath; *c; ++c) {
    if (*c == '/') *c = '\\';
  }
  return appPath;
}
