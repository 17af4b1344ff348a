// Classic NewGame and the next stage. CurtainPending is set before and again after CloseCurtain: the
// second setting lets the stage load open the curtain over the new stage.
#include "classic_stage_changes.h"

#include "blocking_curtains.h"
#include "classic_sound.h"
#include "core/game_globals.h"
#include "objects/game_objects.h"
#include "sound/sound_table.h"
#include "states/game_state_machine.h"
#include "states/pause.h"
#include "transitions/curtain.h"

void NewGame() {
  ResetCurtain();  // the episode screen's stand-in curtain has done its part
  CurtainPending = 1;
  CloseCurtain();
  CurtainPending = 1;
  PauseLatch = false;
  Paused = false;
  Score = 0;
  Lives = 5;
  StartStage();
}

void GoToNextClassicStage() {
  CurtainPending = 1;
  CloseCurtain();
  CurtainPending = 1;
  StageEndTimer = 0.0f;
  FreeAllObjects();
  ++Stage;
  ++LastStage;
  StartStage();
  MusicFadeLevel = static_cast<float>(MusicVolume);
  NextMusicTrack();
  StartMusicTrack();
}
