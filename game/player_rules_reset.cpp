// Puts the play rules' own state back to its load-time values, for the module's one reset.
#include "bombs.h"
#include "holes.h"
#include "pause.h"
#include "player_rules.h"
#include "score_popup.h"
#include "stage_clock.h"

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
