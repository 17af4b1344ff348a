// Opening and reading a stage file, with the move to the next episode when the stage does not exist.
#include <cstdio>
#include <cstring>

#include "game/core/game_globals.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_grid.h"
#include "game/stage/tile_map.h"

namespace {

std::FILE* OpenStageFile(int episode, int stage) {
  char name[64];
  std::snprintf(name, sizeof name, "mosk/e%ds%d.pak", episode, stage);
  return std::fopen(DataPath(name), "r+b");  // for update, only read: a read-only stage counts as missing
}

}  // namespace

bool ReadStageFile(int stage) {
  std::FILE* file = OpenStageFile(Episode, stage);
  if (file == nullptr) {
    ++Episode;
    ++LastEpisode;
    if (Episode > EpisodeCount) Episode = LastEpisode = 1;
    LoadEpisodePictures(Episode);
    Stage = LastStage = 1;
    file = OpenStageFile(Episode, Stage);
    if (file == nullptr) return false;
  }
  unsigned char bytes[StageFileSize] = {};  // a short file reads as zeros past its end
  std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  std::memcpy(LevelGrid, bytes + StageFileGridOffset, GridCells);
  return true;
}
