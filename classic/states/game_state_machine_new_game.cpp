// Classic NewGame: the curtain closes over the episode screen before the first stage. CurtainPending
// is set before and again after CloseCurtain: the second setting lets the stage load open the curtain
// over the new stage.
#include "core/game_globals.h"
#include "states/game_state_machine.h"
#include "states/pause.h"
#include "transitions/blocking_curtains.h"

void NewGame() {
  CurtainPending = 1;
  CloseCurtain();
  CurtainPending = 1;
  PauseLatch = false;
  Paused = false;
  Score = 0;
  Lives = 5;
  StartStage();
}
