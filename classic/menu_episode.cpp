// The classic episode screen frame: a choice loads the episode's pictures and starts the game behind
// the blocking curtain within the same frame; Escape is looked at after the choice.
#include "game_globals.h"
#include "game_objects.h"
#include "game_state_machine.h"
#include "input_flags.h"
#include "menu_episode_rows.h"
#include "menu_screens.h"
#include "tile_map.h"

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
