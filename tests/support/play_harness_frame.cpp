// The play states' rule order of the state machine, for scripted playthroughs and the benchmark.
#include "play_harness_frame.h"

#include "bombs.h"
#include "bonus_spawner.h"
#include "enemies.h"
#include "game_globals.h"
#include "holes.h"
#include "level_file.h"
#include "object_animation.h"
#include "object_list.h"
#include "object_motion.h"
#include "object_walk.h"
#include "pause.h"
#include "player_rules.h"
#include "score_popup.h"
#include "stage_clock.h"

// Stage values are reset before the level file is loaded, and the player object is created before
// PlacePlayer and the steps with no input run.
void StartPlayRun(float stageTime) {
  GameState = StateStageIntro;
  PopupTimer = 0.0f;
  GoldCount = 0;
  ClockWarned = DoorOpen = HoleOpen = BombActive = false;
  HoleTimer = 0.0f;
  StageTime = stageTime;
  ResetSpawners();
  LoadLevelFile();
  CreateObject(ObjPlayer, 0, 0);
  PlacePlayer();
  UpdatePlayer(0);
  UpdateEnemies(0);
  // The step above may already have left the intro state, and then play is not entered.
  if (GameState == StateStageIntro) GameState = StatePlaying;
}

// Only three states run rules, so the frames after a stage ends change nothing; within play, the
// calls keep the state machine's order, and moving one changes what later rules see that frame.
void RunRulesFrame(uint32_t flags) {
  switch (GameState) {
    case StatePlaying:
      UpdatePause(flags);
      UpdateSpawners();
      UpdateStageClock();
      UpdateAndDrawObjects();
      AnimateObjects();
      UpdateScorePopup();
      UpdatePlayer(flags);
      UpdateHoleAndBombDrop(flags);
      UpdateBombs();
      UpdateEnemies(flags);
      break;
    case StatePaused:
      UpdateAndDrawObjects();
      UpdatePause(flags);
      break;
    case StatePlayerDying:
      UpdateAndDrawObjects();
      AnimateObjects();
      UpdateDyingPlayer();
      break;
    default:
      break;
  }
}
