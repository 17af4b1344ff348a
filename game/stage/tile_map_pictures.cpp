// Loading an episode's tile sheet and background.
#include <cstdio>

#include "game/core/game_globals.h"
#include "game/stage/tile_map.h"

namespace {

// Frees the old picture before loading, so a failed load leaves the caller with no picture rather
// than the previous episode's one. With pattern "table%d.bmp" and episode 3, the file loaded is
// "table3.bmp".
PictureHandle ReloadEpisodePicture(PictureHandle old, const char* pattern, int episode, const char* failure) {
  DeletePicture(old);
  char name[32];
  std::snprintf(name, sizeof name, pattern, episode);
  PictureHandle picture = LoadPicture(nullptr, name, 0, 0);
  if (picture == nullptr) ReportInternalError(failure);
  return picture;
}

}  // namespace

void LoadEpisodePictures(int episode) {
  Episode = episode;
  // Both pictures are always tried, and a failed tile sheet does not stop the background from
  // loading.
  TileSheetSurface = ReloadEpisodePicture(TileSheetSurface, "table%d.bmp", episode, "On a pas pu charger la table!");
  EpisodeBackgroundSurface =
      ReloadEpisodePicture(EpisodeBackgroundSurface, "bg%d.bmp", episode, "On a pas pu charger background1!");
}
