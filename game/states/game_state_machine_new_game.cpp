// The start of a game. An edition with blocking curtains closes its curtain here and links its own.
#include "core/game_globals.h"
#include "states/game_state_machine.h"
#include "states/pause.h"

void NewGame() {
  Lives = 5;
  Score = 0;
  Paused = false;
  PauseLatch = false;
  StartStage();
}
