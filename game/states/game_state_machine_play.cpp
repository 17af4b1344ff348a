// The stage states in play order: the intro with its curtain and in-spiral, play, and pause.
#include "game/bombs/bombs.h"
#include "game/bombs/holes.h"
#include "game/core/game_globals.h"
#include "game/drawing/font_text.h"
#include "game/drawing/hud.h"
#include "game/drawing/score_popup.h"
#include "game/drawing/sprite_regions.h"
#include "game/drawing/tutorial_text.h"
#include "game/enemies/enemies.h"
#include "game/objects/game_objects.h"
#include "game/player/player_rules.h"
#include "game/stage/stage_clock.h"
#include "game/stage/tile_map.h"
#include "game/states/game_state_machine.h"
#include "game/states/pause.h"
#include "game/transitions/curtain.h"
#include "game/transitions/spiral.h"

namespace {

constexpr const char* ExitDoorTexts[] = {"Find the Exit Door", "Trouvez la porte de sortie",
                                         "Encuentre la puerta de la salida"};
constexpr int LanguageCount = sizeof ExitDoorTexts / sizeof ExitDoorTexts[0];
// The Get Ready banner blinks with IntroTimer. In each 300 ms period it shows only while the
// remainder is above 150: at 2450 the remainder is 50, so it is hidden, and at 2350 it is 250, so
// it is shown.
constexpr int BannerBlinkMs = 300;
constexpr int BannerShownAbove = 150;

void DrawStageTexts() {
  if (HelpTextsOn) DrawTutorialText();
  DrawHud();
}

}  // namespace

void RunStageIntro(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawTileMap(Stage, TileSheetSurface);
  DrawStageTexts();
  UpdateAndDrawObjects();
  AnimateObjects();
  UpdateCurtain();
  // Until the curtain is open the stage is only drawn, and the intro countdown does not run.
  if (!IsCurtainOpen()) return;
  DrawSpiral(true);
  if (static_cast<int>(IntroTimer) % BannerBlinkMs > BannerShownAbove) DrawBanner(RegionGetReadyBanner);
  IntroTimer -= FrameTime;
  if (IntroTimer < 0.0f) {
    IntroTimer = 0.0f;
    GameState = StatePlaying;
  }
}

// The tiles are drawn first, over the last frame, so every later draw lands on top of them. A
// pause toggled by UpdatePause changes GameState, but this frame still runs to its end.
void RunPlaying(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawTileMap(Stage, TileSheetSurface);
  UpdatePause(flags);
  UpdateSpawners();
  UpdateStageClock();
  DrawStageTexts();
  // The bounds check keeps an out-of-range Language from indexing past the table; the hint is then
  // simply not shown.
  if (DoorOpen && Language >= 0 && Language < LanguageCount) DrawFontString(300, 295, ExitDoorTexts[Language]);
  UpdateAndDrawObjects();
  AnimateObjects();
  UpdateScorePopup();
  UpdatePlayer(flags);
  UpdateHoleAndBombDrop(flags);
  UpdateBombs();
  UpdateEnemies(flags);
  UpdateCurtain();
}

// The objects are drawn but not animated, and the spawners, clock, player and enemies are not run,
// so the stage stands still. UpdatePause still reads the key to resume.
void RunPaused(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawTileMap(Stage, TileSheetSurface);
  DrawStageTexts();
  UpdateAndDrawObjects();
  UpdatePause(flags);
  UpdateCurtain();
}
