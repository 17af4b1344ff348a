// Classic NewGame: the curtain closes over the episode screen before the first stage. CurtainPending
// is set before and again after CloseCurtain: the second setting lets the stage load open the curtain
// over the new stage.
#include "classic/transitions/blocking_curtains.h"
#include "game/core/game_globals.h"
#include "game/states/game_state_machine.h"
#include "game/states/pause.h"

void NewGame() {
  CurtainPending = 1;
  CloseCurtain();
  CurtainPending = 1;
  PauseLatch = false;
  Paused = false;
  Score = 0;
  Lives = StartingLives;
  StartStage();
}
