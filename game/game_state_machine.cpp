// Frame dispatch by GameState and the rules shared by the game's states: Escape and the return to the
// title screen.
#include "game_state_machine.h"

#include "score_table.h"
#include "name_entry.h"
#include "game_globals.h"
#include "input_flags.h"
#include "menu_screens.h"
#include "sound_table.h"

// Strictly greater than the last of the ScoreRowCount rows, so a score equal to that row's score
// does not qualify.
bool ScoreBeatsLowestBest() { return Score > ScoreTable[ScoreRowCount - 1].score; }

void ReturnToTitle() {
  // The music track is reset and restarted before the title screen is entered.
  ResetMusicTrack();
  StartMusicTrack();
  EnterMainMenu();
}

// True tells the calling state to stop its frame, because GameState has already changed to name
// entry or the title menu.
bool ApplyEscapeRule(uint32_t flags) {
  if ((flags & InputEscape) == 0) return false;
  if (ScoreBeatsLowestBest()) {
    EnterNameEntry();
  } else {
    ReturnToTitle();
  }
  return true;
}

void UpdateGame() {
  // Input is read once per frame, and the state's update receives that one word.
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
