// The main edition's episode screen frame: a choice starts the per-frame curtain, and the game starts
// in the frame in which it is shut.
#include "curtain.h"
#include "game_globals.h"
#include "game_objects.h"
#include "game_state_machine.h"
#include "input_flags.h"
#include "menu_episode_rows.h"
#include "menu_screens.h"
#include "tile_map.h"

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
