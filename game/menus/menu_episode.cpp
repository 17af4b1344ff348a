// The main edition's episode screen frame: a choice starts the per-frame curtain, and the game starts
// in the frame in which it is shut.
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_episode_rows.h"
#include "game/menus/menu_screens.h"
#include "game/objects/game_objects.h"
#include "game/stage/tile_map.h"
#include "game/states/game_state_machine.h"
#include "game/transitions/curtain.h"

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
