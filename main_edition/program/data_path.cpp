// DataPath of the main edition: MakeAppPath under the program's folder, handed over in the host's form,
// because the game module opens these files with the C library while the engine takes either form.
#include <cstring>

#include "engine/files/app_folder.h"
#include "game/core/platform_ops.h"

namespace {

char dataPath[260];

// "Z:\a\b" -> "/a/b": drive Z: is the root of the host; any other path keeps its form.
void CopyAsHostPath(const char* windowsPath) {
  const bool rootDrive = (windowsPath[0] == 'Z' || windowsPath[0] == 'z') && windowsPath[1] == ':';
  const char* from = rootDrive ? windowsPath + 2 : windowsPath;
  size_t used = 0;
  for (; *from && used < sizeof dataPath - 1; ++from) dataPath[used++] = rootDrive && *from == '\\' ? '/' : *from;
  dataPath[used] = '\0';
}

}  // namespace

const char* DataPath(const char* relativeName) {
  CopyAsHostPath(MakeAppPath(relativeName));
  return dataPath;
}
