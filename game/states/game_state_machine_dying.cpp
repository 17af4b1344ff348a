// The end of a life: the fall off the screen, then the same stage again, the name entry or game over.
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/drawing/hud.h"
#include "game/drawing/sprite_regions.h"
#include "game/drawing/tutorial_text.h"
#include "game/objects/game_objects.h"
#include "game/player/player_rules.h"
#include "game/scores/name_entry.h"
#include "game/scores/score_table.h"
#include "game/stage/tile_map.h"
#include "game/states/game_state_machine.h"
#include "game/transitions/curtain.h"

namespace {

constexpr float GameOverMs = 4000.0f;

// After the dying fall: the next life on the same stage, or the end of the game.
void EndLife() {
  if (Lives > 1) {
    --Lives;
    FreeAllObjects();
    StartStage();
    return;
  }
  Lives = 0;
  if (ScoreBeatsLowestBest()) {
    EnterNameEntry();
  } else {
    GameOverTimer = GameOverMs;
    GameState = StateGameOver;
  }
}

}  // namespace

void RunPlayerDying(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawTileMap(Stage, TileSheetSurface);
  if (HelpTextsOn) DrawTutorialText();
  DrawHud();
  UpdateAndDrawObjects();
  AnimateObjects();
  DrawBanner(RegionDyingBanner);
  UpdateDyingPlayer();
  DyingTimer -= FrameTime;
  if (DyingTimer >= 0.0f) {
    UpdateCurtain();
    return;
  }
  DyingTimer = 0.0f;
  EndLife();
  DrawHud();
  UpdateAndDrawObjects();
  AnimateObjects();
  UpdateCurtain();
}

void RunGameOver(uint32_t flags) {
  if ((flags & InputEscape) != 0) {
    ReturnToTitle();
    return;
  }
  DrawTileMap(Stage, TileSheetSurface);
  GameOverTimer -= FrameTime;
  if (GameOverTimer <= 0.0f) {
    ReturnToTitle();
    return;
  }
  if (HelpTextsOn) DrawTutorialText();
  DrawHud();
  UpdateAndDrawObjects();
  AnimateObjects();
  DrawBanner(RegionGameOverBanner);
  UpdateCurtain();
}
