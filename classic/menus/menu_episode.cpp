// The classic episode screen frame: a choice loads the episode's pictures and starts the game behind
// the blocking curtain within the same frame; Escape is looked at after the choice.
#include "core/game_globals.h"
#include "core/input_flags.h"
#include "menus/menu_episode_rows.h"
#include "menus/menu_screens.h"
#include "objects/game_objects.h"
#include "stage/tile_map.h"
#include "states/game_state_machine.h"

void UpdateEpisodeChoice(uint32_t flags) {
  DrawEpisodeBarsAndBox();
  AnimateEpisodeScreenObjects();
  const int chosen = ChooseEpisodeAndStage(flags);
  if (chosen > 0) {
    LastEpisode = chosen;
    LastStage = Stage;
    LoadEpisodePictures(chosen);
    FreeAllObjects();
    NewGame();
  }
  if ((flags & InputEscape) != 0) EnterMainMenu();
}
