// The stage-time table reader.
#include <cstdio>

#include "game/core/platform_ops.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_grid.h"

bool LoadStageTimes() {
  std::FILE* file = std::fopen(DataPath("mosk/timing.ini"), "rb");
  if (file == nullptr) return false;
  // Unchecked reads: a short or damaged file leaves the remaining entries as they were.
  for (int32_t& seconds : StageTimeTable) {
    int value = seconds;
    if (std::fscanf(file, "%d\n", &value) == 1) seconds = value;
  }
  std::fclose(file);
  return true;
}
