// The screens that are only a picture: help (back to the title) and credits (on to quitting).
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_screens.h"
#include "game/menus/menu_state.h"
#include "game/sound/sound_table.h"
#include "game/transitions/curtain.h"

namespace {

// Enter once it was seen up since the screen was entered, or Escape; an Enter that is up arms it.
bool LeaveKeyPressed(uint32_t flags) {
  if (((flags & InputEnter) != 0 && EnterLatch) || (flags & InputEscape) != 0) return true;
  if ((flags & InputEnter) == 0) EnterLatch = true;
  return false;
}

}  // namespace

void UpdateHelpScreen(uint32_t flags) {
  DrawScreenPicture();
  FreeOptionsFrame();
  if (LeaveKeyPressed(flags)) {
    PlayEffect(SfxClick, EffectsVolume);
    EnterMainMenu();
    return;
  }
  UpdateCurtain();
}

void UpdateCreditsScreen(uint32_t flags) {
  if (LeaveKeyPressed(flags)) {
    GameState = StateQuit;
    return;
  }
  DrawScreenPicture();
  UpdateCurtain();
}
