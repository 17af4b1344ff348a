// UpdateGame of the classic edition. The shared stage states serve unchanged: the tile map, the
// screen pictures and the per-frame curtain they call draw nothing here, because the stage and the
// screens are composed into the background and the curtains block.
#include "classic_state_machine.h"

#include "classic_sound.h"
#include "classic_stage_changes.h"
#include "dinput_keyboard.h"
#include "game_globals.h"
#include "game_objects.h"
#include "game_state_machine.h"
#include "menu_screens.h"
#include "name_entry.h"
#include "spiral.h"
#include "sprite_regions.h"

namespace {

// Steps 3 to 5 of both stage ends: the timer, the player leaving, then the next stage.
void RunStageEndTimer() {
  StageEndTimer -= FrameTime;
  if (StageEndTimer < PlayerLeavesBelowMs) RemoveObject(FindObject(ObjPlayer, 1));
  if (StageEndTimer < 0.0f) GoToNextClassicStage();
}

bool IsStageEnd(int state) { return state == StateStageCleared || state == StateEpisodeCleared; }

void RunClassicPlaying(uint32_t flags) {
  RunPlaying(flags);
  // The fade at the curtain starts from the volume the stage ended with.
  if (IsStageEnd(GameState)) MusicFadeLevel = static_cast<float>(MusicVolume);
}

}  // namespace

void RunClassicStageCleared(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  UpdateAndDrawObjects();
  AnimateObjects();
  DrawSpiral(false);
  DrawBanner(RegionStageClearedBanner);
  RunStageEndTimer();
}

void RunClassicEpisodeCleared(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawEpisodeEnd();  // the tile map it names draws nothing here
  RunStageEndTimer();
}

void UpdateGame(HWND) { RunGameFrame(ReadKeyboardFlags()); }

void RunGameFrame(uint32_t flags) {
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
