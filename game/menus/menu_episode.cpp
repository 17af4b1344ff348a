// The main edition's episode screen frame: a choice starts the per-frame curtain, and the game starts
// in the frame in which it is shut.
#include "core/game_globals.h"
#include "core/input_flags.h"
#include "menus/menu_episode_rows.h"
#include "menus/menu_screens.h"
#include "objects/game_objects.h"
#include "stage/tile_map.h"
#include "states/game_state_machine.h"
#include "transitions/curtain.h"

void UpdateEpisodeChoice(uint32_t flags) {
  if ((flags & InputEscape) != 0) {
    EnterMainMenu();
    return;
  }
  DrawScreenPicture();
  DrawEpisodeBarsAndBox();
  AnimateEpisodeScreenObjects();
  UpdateCurtain();
  if (IsCurtainClosed()) {
    LoadEpisodePictures(ChosenEpisode);
    FreeAllObjects();
    NewGame();
    return;
  }
  if (PanelCurtain.CurtainPosition > 0) return;  // no input while the curtain moves
  const int chosen = ChooseEpisodeAndStage(flags);
  if (chosen > 0) {
    ChosenEpisode = chosen;
    LastEpisode = chosen;
    LastStage = Stage;
    StartCurtain();
  }
}
