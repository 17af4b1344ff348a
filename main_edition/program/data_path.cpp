// DataPath of the main edition: MakeAppPath under the program's folder, in the form the host's C library
// opens, because the game module opens these files with it (on Windows that is MakeAppPath's own text).
#include <crt_win.h>

#include "engine/core/bounded_copy.h"
#include "engine/files/app_folder.h"
#include "game/core/platform_ops.h"

namespace {
char dataPath[260];
}  // namespace

const char* DataPath(const char* relativeName) {
  CopyBounded(dataPath, MakeAppPath(relativeName));
  return CrtHostPath(dataPath, sizeof dataPath);
}
