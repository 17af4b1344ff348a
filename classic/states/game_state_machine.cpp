// UpdateGame of the classic edition. The shared stage states serve unchanged: the tile map, the
// screen pictures and the per-frame curtain they call draw nothing here, because the stage and the
// screens are composed into the background and the curtains block.
#include "states/classic_state_machine.h"

#include "core/game_globals.h"
#include "input/dinput_keyboard.h"
#include "menus/menu_screens.h"
#include "scores/name_entry.h"
#include "sound/classic_sound.h"
#include "states/game_state_machine.h"

namespace {

bool IsStageEnd(int state) { return state == StateStageCleared || state == StateEpisodeCleared; }

void RunClassicPlaying(uint32_t flags) {
  RunPlaying(flags);
  // The fade at the curtain starts from the volume the stage ended with.
  if (IsStageEnd(GameState)) MusicFadeLevel = static_cast<float>(MusicVolume);
}

}  // namespace

void UpdateGame(HWND) {
  const uint32_t flags = ReadKeyboardFlags();
  switch (GameState) {
    case StateTitleMenu: UpdateTitleMenu(flags); break;
    case StateHelp: UpdateHelpScreen(flags); break;
    case StateOptions: UpdateOptionsScreen(flags); break;
    case StateEpisodeChoice: UpdateEpisodeChoice(flags); break;
    case StateStageIntro: RunStageIntro(flags); break;
    case StatePlaying: RunClassicPlaying(flags); break;
    case StatePaused: RunPaused(flags); break;
    case StateStageCleared: RunClassicStageCleared(flags); break;
    case StateEpisodeCleared: RunClassicEpisodeCleared(flags); break;
    case StatePlayerDying: RunPlayerDying(flags); break;
    case StateNameEntry: UpdateNameEntry(flags); break;
    case StateGameOver: RunGameOver(flags); break;
    case StateCredits: UpdateCreditsScreen(flags); break;
    default: break;  // before the first screen, and once quitting
  }
}
