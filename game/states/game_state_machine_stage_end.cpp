// The ends of a stage: the time count-down after the door, the closing curtain, the episode's end
// with its hops on the door, and the move on to the next stage.
#include "game/core/game_globals.h"
#include "game/drawing/hud.h"
#include "game/drawing/sprite_regions.h"
#include "game/files/held_conversion.h"
#include "game/objects/game_objects.h"
#include "game/sound/sound_table.h"
#include "game/stage/tile_map.h"
#include "game/states/game_state_machine.h"
#include "game/transitions/curtain.h"
#include "game/transitions/spiral.h"

namespace {

constexpr float CountDownSeconds = 2.0f;
constexpr int CountDownPoints = 10;

void RemovePlayer() { RemoveObject(FindObject(ObjPlayer, 1)); }

// Shared by the count-down and the outro: the player leaves below 1000 ms, and the curtain starts
// once, when the timer reaches exactly 0.
void RunStageEndTimer() {
  if (StageEndTimer > 0.0f) {
    StageEndTimer -= FrameTime;
    if (StageEndTimer < 0.0f) StageEndTimer = 0.0f;
  }
  if (StageEndTimer >= PlayerLeavesBelowMs) return;
  RemovePlayer();
  if (StageEndTimer == 0.0f) {
    StartCurtain();
    StageEndTimer = -1.0f;
  }
}

void DrawStageEnd() {
  DrawTileMap(Stage, TileSheetSurface);
  DrawHud();
  UpdateAndDrawObjects();
  AnimateObjects();
  DrawSpiral(false);
  DrawBanner(RegionStageClearedBanner);
}

}  // namespace

void GoToNextStage() {
  FreeAllObjects();
  ++Stage;
  ++LastStage;
  StartStage();
  NextMusicTrack();
  StartMusicTrack();
}

void RunStageCleared(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawStageEnd();
  RunStageEndTimer();
  if (StageTime > 0.0f) {
    PlayEffect(SfxGold, EffectsVolume);
    const float before = StageTime;
    StageTime -= CountDownSeconds;
    // A time so large that a step no longer lowers it would count for ever: it ends here instead.
    if (StageTime < 0.0f || StageTime == before) StageTime = 0.0f;
    Score = AddWithin32(Score, CountDownPoints);
  } else {
    GameState = StateStageOutro;
  }
}

void RunStageOutro(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawStageEnd();
  RunStageEndTimer();
  UpdateCurtain();
  if (IsCurtainClosed()) GoToNextStage();
}

void RunEpisodeCleared(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawEpisodeEnd();
  StageEndTimer -= FrameTime;
  if (StageEndTimer < PlayerLeavesBelowMs) RemovePlayer();
  if (StageEndTimer < 0.0f) {
    // The curtain closes, holds and opens over the next stage, already in its intro.
    StartCurtain();
    StageEndTimer = 0.0f;
    GoToNextStage();
  }
  UpdateCurtain();
}
