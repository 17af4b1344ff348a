// Puts the play rules' own state back to its load-time values, for the module's one reset.
#include "bombs/bombs.h"
#include "bombs/holes.h"
#include "drawing/score_popup.h"
#include "player/player_rules.h"
#include "stage/stage_clock.h"
#include "states/pause.h"

void ResetPlayRules() {
  ClockWarned = false;
  PopupTimer = 0.0f;
  PopupValue = 0;
  PopupX = PopupY = 0.0f;
  Paused = PauseLatch = false;
  BombActive = false;
  HoleOpen = false;
  HoleTimer = 0.0f;
  HoleCell = 0;
  HoleSavedCode = 0;
}
