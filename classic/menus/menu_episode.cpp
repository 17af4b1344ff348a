// The classic episode screen frame: a choice loads the episode's pictures and starts the game behind
// the blocking curtain within the same frame; Escape is looked at after the choice.
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_episode_rows.h"
#include "game/menus/menu_screens.h"
#include "game/objects/game_objects.h"
#include "game/stage/tile_map.h"
#include "game/states/game_state_machine.h"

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
