// The start of a game. An edition with blocking curtains closes its curtain here and links its own.
#include "game/core/game_globals.h"
#include "game/states/game_state_machine.h"
#include "game/states/pause.h"

void NewGame() {
  Lives = StartingLives;
  Score = 0;
  Paused = false;
  PauseLatch = false;
  StartStage();
}
