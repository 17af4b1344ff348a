// The classic ends of a stage, without a count-down: the timer, the player leaving, then the curtain
// over the cleared stage and the next stage. CurtainPending is set before and again after CloseCurtain:
// the second setting lets the stage load open the curtain over the new stage.
#include "classic/states/classic_state_machine.h"

#include "classic/sound/sound_ops.h"
#include "classic/transitions/blocking_curtains.h"
#include "game/core/game_globals.h"
#include "game/drawing/sprite_regions.h"
#include "game/objects/game_objects.h"
#include "game/sound/sound_table.h"
#include "game/states/game_state_machine.h"
#include "game/transitions/spiral.h"

namespace {

// Steps 3 to 5 of both stage ends: the timer, the player leaving, then the next stage.
void RunStageEndTimer() {
  StageEndTimer -= FrameTime;
  if (StageEndTimer < PlayerLeavesBelowMs) RemoveObject(FindObject(ObjPlayer, 1));
  if (StageEndTimer < 0.0f) GoToNextClassicStage();
}

}  // namespace

void RunClassicStageCleared(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  UpdateAndDrawObjects();
  AnimateObjects();
  DrawSpiral(false);
  DrawBanner(RegionStageClearedBanner);
  RunStageEndTimer();
}

void RunClassicEpisodeCleared(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawEpisodeEnd();  // the tile map it names draws nothing here
  RunStageEndTimer();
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
