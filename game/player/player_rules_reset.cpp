// Puts the play rules' own state back to its load-time values, for the module's one reset.
#include "game/bombs/bombs.h"
#include "game/bombs/holes.h"
#include "game/drawing/score_popup.h"
#include "game/player/player_rules.h"
#include "game/stage/stage_clock.h"
#include "game/states/pause.h"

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
