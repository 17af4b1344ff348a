// Escape during a game and the return to the title screen: the rules every stage state calls, shared
// by both editions' state dispatch.
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/menus/menu_screens.h"
#include "game/scores/name_entry.h"
#include "game/scores/score_table.h"
#include "game/sound/sound_table.h"
#include "game/states/game_state_machine.h"

bool ScoreBeatsLowestBest() { return Score > ScoreTable[ScoreRowCount - 1].score; }

void ReturnToTitle() {
  ResetMusicTrack();
  StartMusicTrack();
  EnterMainMenu();
}

bool ApplyEscapeRule(uint32_t flags) {
  if ((flags & InputEscape) == 0) return false;
  if (ScoreBeatsLowestBest()) {
    EnterNameEntry();
  } else {
    ReturnToTitle();
  }
  return true;
}
