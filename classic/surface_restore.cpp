// RestoreSurfaces, LoadSurfaces, OnSurfacesRestored and the classic LoadEpisodePictures.
#include "surface_restore.h"

#include <cstdio>
#include <initializer_list>

#include "classic_sound.h"
#include "core/game_globals.h"
#include "core/platform_ops.h"
#include "game_window.h"
#include "internal_error.h"
#include "menus/menu_screens.h"
#include "objects/game_objects.h"
#include "sound/sound_table.h"
#include "stage/tile_map.h"
#include "stage_prerender.h"
#include "surface_colors.h"
#include "surface_handles.h"

namespace {

// A missing surface counts as restored; a present one must return DD_OK.
bool RestoreIfPresent(PictureHandle picture) {
  IDirectDrawSurface* surface = AsSurface(picture);
  return surface == nullptr || surface->Restore() == DD_OK;
}

// The old picture is deleted before the load, so after a failure the caller holds null rather than
// the old picture.
PictureHandle ReloadPicture(PictureHandle old, const char* name, HWND owner, const char* failure) {
  DeletePicture(old);
  PictureHandle picture = LoadPicture(nullptr, DataPath(name), 0, 0);
  if (picture == nullptr) ReportInternalError(owner, failure);
  return picture;
}

// These states have a live stage grid, so after a restore the stage is redrawn instead of the
// program going back to the menu.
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

PictureHandle LoadEpisodePicture(PictureHandle old, const char* pattern, int episode, const char* failure) {
  char name[32];
  std::snprintf(name, sizeof name, pattern, episode);
  PictureHandle picture = ReloadPicture(old, name, GameWindow, failure);
  SetBlueColorKey(AsSurface(picture));
  return picture;
}

}  // namespace

// The four surfaces are restored in order, and the first failure ends the call before any picture
// is reloaded.
bool RestoreSurfaces(HWND owner) {
  for (PictureHandle picture : {PrimarySurface, BackgroundSurface, SpriteSurface, EpisodeBackgroundSurface}) {
    if (!RestoreIfPresent(picture)) return false;
  }
  // Episode-picture failures are reported against GameWindow and do not stop the restore; only the
  // title picture and the sprites below do.
  LoadEpisodePictures(Episode);
  // BackgroundSurface takes the title picture here; in a stage state OnSurfacesRestored draws the
  // stage over it.
  BackgroundSurface = ReloadPicture(BackgroundSurface, "gfx\\pres.bmp", owner, "On a pas pu charger l'écran!");
  if (BackgroundSurface == nullptr) return false;
  SpriteSurface = ReloadPicture(SpriteSurface, "gfx\\sprites.png", owner, "On a pas pu charger les sprites!");
  if (SpriteSurface == nullptr) return false;
  // The keys go on after every reload, because a reloaded picture comes back without one.
  for (PictureHandle picture : {PrimarySurface, BackBufferSurface, SpriteSurface, BackgroundSurface,
                                EpisodeBackgroundSurface, TileSheetSurface}) {
    SetBlueColorKey(AsSurface(picture));
  }
  OnSurfacesRestored();
  return true;
}

// On failure it returns whatever ReportInternalError returns.
bool LoadSurfaces(HWND owner) {
  if (RestoreSurfaces(owner)) return true;
  return ReportInternalError(owner, "RestoreSurfaces Failed!");
}

void OnSurfacesRestored() {
  if (IsStageState(GameState)) {
    RenderStageFromGrid();
    return;
  }
  // Outside a stage the tune goes back to its start and the main menu is entered again.
  ResetMusicTrack();
  StartMusicTrack();
  EnterMainMenu();
}

void LoadEpisodePictures(int episode) {
  Episode = episode;
  TileSheetSurface = LoadEpisodePicture(TileSheetSurface, "gfx\\table%d.bmp", episode, "On a pas pu charger la table!");
  EpisodeBackgroundSurface =
      LoadEpisodePicture(EpisodeBackgroundSurface, "gfx\\bg%d.bmp", episode, "On a pas pu charger background1!");
}
