// RestoreSurfaces, LoadSurfaces and OnSurfacesRestored, and the reload of one picture they share with
// the episode pictures.
#include "classic/display/surface_restore.h"

#include <initializer_list>

#include "classic/display/surface_colors.h"
#include "classic/display/surface_handles.h"
#include "classic/program/game_window.h"
#include "classic/program/internal_error.h"
#include "classic/sound/sound_ops.h"
#include "classic/stage/stage_prerender.h"
#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/menus/menu_screens.h"
#include "game/objects/game_objects.h"
#include "game/sound/sound_table.h"
#include "game/stage/tile_map.h"

namespace {

bool RestoreIfPresent(PictureHandle picture) {
  IDirectDrawSurface* surface = AsSurface(picture);
  // A missing surface counts as restored.
  return surface == nullptr || surface->Restore() == DD_OK;
}

// The states whose screen is the stage drawn from the grid.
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
  // The old picture is deleted even when the new load fails, and then no picture is returned.
  DeletePicture(old);
  PictureHandle picture = LoadPicture(nullptr, DataPath(name), 0, 0);
  if (picture == nullptr) ReportInternalError(owner, failure);
  return picture;
}

bool RestoreSurfaces(HWND owner) {
  // The first surface that cannot be restored stops the rebuild with false and no box.
  for (PictureHandle picture : {PrimarySurface, BackgroundSurface, SpriteSurface, EpisodeBackgroundSurface}) {
    if (!RestoreIfPresent(picture)) return false;
  }
  LoadEpisodePictures(Episode);
  // The title picture, then the sprite sheet, each stopping with its own box when it fails.
  BackgroundSurface = ReloadPicture(BackgroundSurface, "gfx\\pres.bmp", owner, "On a pas pu charger l'écran!");
  if (BackgroundSurface == nullptr) return false;
  SpriteSurface = ReloadPicture(SpriteSurface, "gfx\\sprites.png", owner, "On a pas pu charger les sprites!");
  if (SpriteSurface == nullptr) return false;
  // SetBlueColorKey skips any of these that is null.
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
  // A stage state keeps the game and draws the stage again; every other state restarts the title
  // tune and returns to the main menu.
  if (IsStageState(GameState)) {
    RenderStageFromGrid();
    return;
  }
  ResetMusicTrack();
  StartMusicTrack();
  EnterMainMenu();
}
