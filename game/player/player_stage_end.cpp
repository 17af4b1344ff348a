// The player's stage end: the open door or the skip keys leave the stage (stage 20 ends the episode).
// Both editions use it: the classic's StateStageOutro is its StateStageCleared.
#include "game/player/player_rules.h"

#include "game/core/game_globals.h"
#include "game/objects/object_list.h"
#include "game/sound/sound_table.h"
#include "game/stage/stage_clock.h"
#include "game/states/game_state_machine.h"

namespace {
constexpr float DoorEndDuration = 2500.0f;

void LeaveStage(GameObject* player, int nextState, float endTimer) {
  StageEndTimer = endTimer;
  GameState = nextState;
  AddTimeBonus();
  PlayEffect(SfxVictory, EffectsVolume);
  player->dir = DirAppearing;
  AdvanceEpisodeProgress();
}
}  // namespace

bool UpdatePlayerStageEnd(GameObject* player, uint32_t flags) {
  if (GameObject* door = OpenDoorReached(player)) {
    if (ClockWarned) SilenceClockWarning();
    if (Stage == StagesPerEpisode) {
      CompleteEpisode();
      return true;
    }
    player->x = door->x;
    player->y = door->y;
    RemoveObject(door);
    LeaveStage(player, StateStageCleared, DoorEndDuration);
    return true;
  }
  if (!SkipKeysHeld(flags)) return false;
  if (Stage == StagesPerEpisode) {
    CompleteEpisode();
  } else {
    LeaveStage(player, StateStageOutro, 0.0f);  // the skip leaves the clock sound running
  }
  return true;
}
