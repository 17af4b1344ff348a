// LoadSurfaces and RestoreSurfaces of the main edition, and DeleteAllPictures for the shut-down.
#include "main_edition/display/start_up_pictures.h"

#include <initializer_list>

#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/stage/tile_map.h"

bool LoadSurfaces() {
  // The value returned is that of ReportInternalError, which adds a report of its own after
  // RestoreSurfaces' report.
  if (!RestoreSurfaces()) return ReportInternalError("RestoreSurfaces Failed!");
  return true;
}

bool RestoreSurfaces() {
  // The result is not checked, so loading goes on whatever happens to the episode pictures.
  LoadEpisodePictures(Episode);  // reports its own failures
  BackgroundSurface = LoadPicture(nullptr, "pres.bmp", 0, 0);
  // A missing background stops the load before the sprites are loaded.
  if (!BackgroundSurface) return ReportInternalError("On a pas pu charger l'écran!");
  SpriteSurface = LoadPicture(nullptr, "sprites.bmp", 0, 0);
  if (!SpriteSurface) return ReportInternalError("On a pas pu charger les sprites!");
  OnSurfacesRestored();
  return true;
}

void OnSurfacesRestored() {}

void DeleteAllPictures() {
  // Each handle is deleted and then set to null, so no global keeps a deleted picture.
  for (PictureHandle* picture : {&BackBufferSurface, &PrimarySurface, &BackgroundSurface, &SpriteSurface,
                                 &EpisodeBackgroundSurface, &TileSheetSurface}) {
    DeletePicture(*picture);
    *picture = nullptr;
  }
}
