// The main edition's frame dispatch by GameState.
#include "states/game_state_machine.h"

#include "core/game_globals.h"
#include "core/input_flags.h"
#include "menus/menu_screens.h"
#include "scores/name_entry.h"

void UpdateGame() {
  const uint32_t flags = ReadInputFlags();
  switch (GameState) {
    case StateTitleMenu: UpdateTitleMenu(flags); break;
    case StateHelp: UpdateHelpScreen(flags); break;
    case StateOptions: UpdateOptionsScreen(flags); break;
    case StateEpisodeChoice: UpdateEpisodeChoice(flags); break;
    case StateStageIntro: RunStageIntro(flags); break;
    case StatePlaying: RunPlaying(flags); break;
    case StatePaused: RunPaused(flags); break;
    case StateStageCleared: RunStageCleared(flags); break;
    case StateStageOutro: RunStageOutro(flags); break;
    case StateEpisodeCleared: RunEpisodeCleared(flags); break;
    case StatePlayerDying: RunPlayerDying(flags); break;
    case StateNameEntry: UpdateNameEntry(flags); break;
    case StateGameOver: RunGameOver(flags); break;
    case StateCredits: UpdateCreditsScreen(flags); break;
    default: break;  // before the first screen, and once quitting
  }
}
