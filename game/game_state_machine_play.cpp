// The stage states in play order: the intro with its curtain and in-spiral, play, and pause.
#include "curtain.h"
#include "enemies.h"
#include "font_text.h"
#include "game_globals.h"
#include "game_objects.h"
#include "game_state_machine.h"
#include "holes.h"
#include "bombs.h"
#include "hud.h"
#include "pause.h"
#include "player_rules.h"
#include "score_popup.h"
#include "spiral.h"
#include "sprite_regions.h"
#include "stage_clock.h"
#include "tile_map.h"
#include "tutorial_text.h"

namespace {

constexpr const char* ExitDoorTexts[] = {"Find the Exit Door", "Trouvez la porte de sortie",
                                         "Encuentre la puerta de la salida"};
// The count comes from the array, so the Language check in RunPlaying follows the array's length.
constexpr int LanguageCount = sizeof ExitDoorTexts / sizeof ExitDoorTexts[0];
constexpr int BannerBlinkMs = 300;
// The banner shows while the integer part of IntroTimer modulo 300 is above 150. For example, 1170
// leaves 270 and the banner shows, while 1200 leaves 0 and it does not.
constexpr int BannerShownAbove = 150;

void DrawStageTexts() {
  if (HelpTextsOn) DrawTutorialText();
  DrawHud();
}

}  // namespace

// The map, texts and objects are drawn and updated in every intro frame. The spiral, the banner
// and the countdown start only once the curtain is open.
void RunStageIntro(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawTileMap(Stage, TileSheetSurface);
  DrawStageTexts();
  UpdateAndDrawObjects();
  AnimateObjects();
  UpdateCurtain();
  if (!IsCurtainOpen()) return;
  DrawSpiral(true);
  if (static_cast<int>(IntroTimer) % BannerBlinkMs > BannerShownAbove) DrawBanner(RegionGetReadyBanner);
  IntroTimer -= FrameTime;
  // An overshoot below zero is clamped to 0, and play begins in the next frame.
  if (IntroTimer < 0.0f) {
    IntroTimer = 0.0f;
    GameState = StatePlaying;
  }
}

void RunPlaying(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  // The tile map is drawn first, so each later draw in the frame lands on top of it.
  DrawTileMap(Stage, TileSheetSurface);
  UpdatePause(flags);
  UpdateSpawners();
  UpdateStageClock();
  DrawStageTexts();
  // A Language outside the array draws no exit text instead of indexing past it.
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

// Paused runs no spawners, stage clock, player, bombs or enemies, and no AnimateObjects. Apart
// from the Escape rule, UpdatePause is the only call that receives the flags.
void RunPaused(uint32_t flags) {
  if (ApplyEscapeRule(flags)) return;
  DrawTileMap(Stage, TileSheetSurface);
  DrawStageTexts();
  UpdateAndDrawObjects();
  UpdatePause(flags);
  UpdateCurtain();
}
