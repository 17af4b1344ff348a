// The classic episode pictures: the tile sheet and background of the "gfx\" folder, colour-keyed.
#include <cstdio>

#include "classic/display/surface_colors.h"
#include "classic/display/surface_handles.h"
#include "classic/display/surface_restore.h"
#include "classic/program/game_window.h"
#include "game/core/game_globals.h"
#include "game/stage/tile_map.h"

namespace {

// The episode number goes into the pattern, so episode 2 gives "gfx\table2.bmp". ReloadPicture
// deletes old before it loads, reports failure with the given message and may return null. The
// blue colour key is set on whatever comes back.
PictureHandle LoadEpisodePicture(PictureHandle old, const char* pattern, int episode, const char* failure) {
  char name[32];
  std::snprintf(name, sizeof name, pattern, episode);
  PictureHandle picture = ReloadPicture(old, name, GameWindow, failure);
  SetBlueColorKey(AsSurface(picture));
  return picture;
}

}  // namespace

// Episode is set first. Both old pictures are deleted here, so a handle to the previous sheet is
// no longer usable after this call.
void LoadEpisodePictures(int episode) {
  Episode = episode;
  TileSheetSurface = LoadEpisodePicture(TileSheetSurface, "gfx\\table%d.bmp", episode, "On a pas pu charger la table!");
  EpisodeBackgroundSurface =
      LoadEpisodePicture(EpisodeBackgroundSurface, "gfx\\bg%d.bmp", episode, "On a pas pu charger background1!");
}
