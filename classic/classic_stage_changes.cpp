// Classic NewGame and the next stage. CurtainPending is set before and again after CloseCurtain: the
// second setting lets the stage load open the curtain over the new stage.
#include "classic_stage_changes.h"

#include "blocking_curtains.h"
#include "classic_sound.h"
#include "game_globals.h"
#include "game_objects.h"
#include "game_state_machine.h"
#include "pause.h"
#include "sound_table.h"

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
