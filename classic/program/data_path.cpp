// ProgramFolder and the classic DataPath: "%s%s" of the folder and the name, in the form the host's C
// library opens, because the game module opens its files with it rather than through the layer.
#include "classic/program/data_path.h"

#include <crt_win.h>
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "game/core/platform_ops.h"

char ProgramFolder[ProgramPathSize] = {};

namespace {
char DataPathText[ProgramPathSize];
}

void FillProgramFolder() {
  char name[ProgramPathSize] = {};
  DWORD length = GetModuleFileNameA(nullptr, name, sizeof name);
  if (length >= sizeof name) length = sizeof name - 1;
  name[length] = '\0';
  // A backslash in the first position is never taken.
  for (int i = static_cast<int>(length) - 1; i >= 1; --i) {
    if (name[i] == '\\') {
      name[i + 1] = '\0';
      break;
    }
  }
  std::memcpy(ProgramFolder, name, sizeof ProgramFolder);
}

const char* DataPath(const char* relativeName) {
  char (&path)[ProgramPathSize] = DataPathText;
  int length = std::snprintf(path, sizeof path, "%s%s", ProgramFolder, relativeName ? relativeName : "");
  // A cut path would name some other file: an over-long one names none.
  if (length < 0 || length >= static_cast<int>(sizeof path)) path[0] = '\0';
  return CrtHostPath(path, sizeof path);
}

char* DataPathBuffer(const char* text) { return text == DataPathText ? DataPathText : nullptr; }
