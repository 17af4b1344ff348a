// ProgramFolder and the classic DataPath: "%s%s" of the folder and the name, turned into the host
// form, because the game module opens its files with the C library rather than through the layer.
#include "classic/program/data_path.h"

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
  char* text = path;
  if ((text[0] == 'Z' || text[0] == 'z') && text[1] == ':') std::memmove(text, text + 2, std::strlen(text + 2) + 1);
  for (char* c = text; *c; ++c) {
    if (*c == '\\') *c = '/';
  }
  return path;
}

char* DataPathBuffer(const char* text) { return text == DataPathText ? DataPathText : nullptr; }
