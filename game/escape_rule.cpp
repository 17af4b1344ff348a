// Escape during a game and the return to the title screen: the rules every stage state calls, shared
// by both editions' state dispatch.
#include "game_globals.h"
#include "game_state_machine.h"
#include "input_flags.h"
#include "menu_screens.h"
#include "name_entry.h"
#include "score_table.h"
#include "sound_table.h"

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
