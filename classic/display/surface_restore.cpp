// RestoreSurfaces, LoadSurfaces and OnSurfacesRestored, and the reload of one picture they share with
// the episode pictures.
#include "display/surface_restore.h"

#include <initializer_list>

#include "core/game_globals.h"
#include "core/platform_ops.h"
#include "display/surface_colors.h"
#include "display/surface_handles.h"
#include "menus/menu_screens.h"
#include "objects/game_objects.h"
#include "program/game_window.h"
#include "program/internal_error.h"
#include "sound/classic_sound.h"
#include "sound/sound_table.h"
#include "stage/stage_prerender.h"
#include "stage/tile_map.h"

namespace {

bool RestoreIfPresent(PictureHandle picture) {
  IDirectDrawSurface* surface = AsSurface(picture);
  return surface == nullptr || surface->Restore() == DD_OK;
}

bool IsStageState(int state) {
  switch (state) {
    case StateStageIntro:
    case StatePlaying:
    case StatePaused:
    case StateStageCleared:
    case StateEpisodeCleared:
    case StatePlayerDying:
    case StateGameOver:
      return true;
    default:
      return false;
  }
}

}  // namespace

PictureHandle ReloadPicture(PictureHandle old, const char* name, HWND owner, const char* failure) {
  DeletePicture(old);
  PictureHandle picture = LoadPicture(nullptr, DataPath(name), 0, 0);
  if (picture == nullptr) ReportInternalError(owner, failure);
  return picture;
}

bool RestoreSurfaces(HWND owner) {
  for (PictureHandle picture : {PrimarySurface, BackgroundSurface, SpriteSurface, EpisodeBackgroundSurface}) {
    if (!RestoreIfPresent(picture)) return false;
  }
  LoadEpisodePictures(Episode);
  BackgroundSurface = ReloadPicture(BackgroundSurface, "gfx\\pres.bmp", owner, "On a pas pu charger l'écran!");
  if (BackgroundSurface == nullptr) return false;
  SpriteSurface = ReloadPicture(SpriteSurface, "gfx\\sprites.png", owner, "On a pas pu charger les sprites!");
  if (SpriteSurface == nullptr) return false;
  for (PictureHandle picture : {PrimarySurface, BackBufferSurface, SpriteSurface, BackgroundSurface,
                                EpisodeBackgroundSurface, TileSheetSurface}) {
    SetBlueColorKey(AsSurface(picture));
  }
  OnSurfacesRestored();
  return true;
}

bool LoadSurfaces(HWND owner) {
  if (RestoreSurfaces(owner)) return true;
  return ReportInternalError(owner, "RestoreSurfaces Failed!");
}

void OnSurfacesRestored() {
  if (IsStageState(GameState)) {
    RenderStageFromGrid();
    return;
  }
  ResetMusicTrack();
  StartMusicTrack();
  EnterMainMenu();
}
