// The stage clock runs in seconds; at ten seconds left it starts the warning, at zero the player dies.
#include "game/stage/stage_clock.h"

#include "game/core/game_globals.h"
#include "game/player/player_rules.h"
#include "game/sound/sound_table.h"

bool ClockWarned = false;

void SilenceClockWarning() {
  ClockWarned = false;
  StopEffect(SfxClock);
}

void UpdateStageClock() {
  if (StageTime == 0.0f) return;  // a stage without a time limit
  StageTime -= 0.001f * FrameTime;
  if (StageTime <= ClockWarningSeconds && !ClockWarned) {
    PlayEffect(SfxClock, EffectsVolume / 2);
    ClockWarned = true;
  }
  if (StageTime < 0.0f) {
    StageTime = 0.0f;
    SilenceClockWarning();
    KillPlayer();
  }
}
