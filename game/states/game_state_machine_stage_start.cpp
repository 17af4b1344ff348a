// Setting up a stage for its intro, and the end of an episode on its twentieth stage.
#include "game/bombs/bombs.h"
#include "game/bombs/holes.h"
#include "game/core/game_globals.h"
#include "game/drawing/score_popup.h"
#include "game/enemies/enemies.h"
#include "game/objects/game_objects.h"
#include "game/player/player_rules.h"
#include "game/sound/sound_table.h"
#include "game/stage/level_file.h"
#include "game/stage/stage_clock.h"
#include "game/stage/stage_grid.h"
#include "game/states/game_state_machine.h"

namespace {

constexpr float IntroMs = 2500.0f;
constexpr float EpisodeEndMs = 7500.0f;

// The time of the stage the load will in fact set up: stage 21 is the next episode's first stage,
// and after the fifth episode the table's first entry.
int StageTimeIndex() {
  const int index = (Episode - 1) * StagesPerEpisode + (Stage - 1);
  return index >= 0 && index < StageCount ? index : 0;
}

}  // namespace

void StartStage() {
  GameState = StateStageIntro;
  PopupTimer = 0.0f;
  GoldCount = 0;
  ClockWarned = false;
  DoorOpen = false;
  HoleOpen = false;
  BombActive = false;
  HoleTimer = 0.0f;
  StageTime = static_cast<float>(StageTimeTable[StageTimeIndex()]);
  StopEffect(SfxClock);
  if (Difficulty == DifficultyEasy) {
    StageTime *= 2.0f;
  } else if (Difficulty == DifficultyNormal) {
    StageTime *= 1.5f;
  }
  IntroTimer = IntroMs;
  ResetSpawners();
  LoadLevelFile();
  CreateObject(ObjPlayer, 0, 0);
  PlacePlayer();
  UpdatePlayer(0);
  UpdateEnemies(0);
}

void CompleteEpisode() {
  GameObject* player = FindObject(ObjPlayer, 1);
  GameObject* door = FindObject(ObjExitDoor, 1);
  if (player == nullptr || door == nullptr) return;
  player->x = door->x;
  player->y = door->y;
  RemoveObject(door);
  AddTimeBonus();
  StageEndTimer = EpisodeEndMs;
  GameState = StateEpisodeCleared;
  PlayEffect(SfxVictory, EffectsVolume);
  player->dir = DirDying;  // the pose of the episode's end
  AdvanceEpisodeProgress();
}
