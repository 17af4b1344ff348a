// The episode screen's rows: one progress bar per episode, the chosen stage's box, and the stage and
// row moves that both editions' episode screens share.
#include "game/menus/menu_episode_rows.h"

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/drawing/sprite_regions.h"
#include "game/menus/menu_cursor.h"
#include "game/menus/menu_layout.h"
#include "game/menus/menu_screens.h"
#include "game/menus/menu_state.h"
#include "game/objects/game_objects.h"
#include "game/sound/sound_table.h"

namespace {

constexpr int RowSpacing = EpisodeCursor.spacing;
constexpr int FullBarWidth = 476;

// A damaged progress value draws no more than the whole strip and no less than nothing.
int ProgressBarWidth(int progress) {
  // Progress p shows stages 1 to p, and StageBoxOffset(p + 1) is where box p ends: p = 3 gives 57,
  // and p = 10 gives 198. A progress of 20 or more gives 476, where box 20 ends.
  if (progress >= StagesPerEpisode) return FullBarWidth;
  if (progress < 1) return 0;
  return StageBoxOffset(progress + 1);
}

// The row is 0-based, matching MenuItem on this screen.
int RowProgress(int row) { return EpisodeProgress[row]; }

void MoveCursorToStage() {
  if (GameObject* cursor = FindObject(ObjMenuCursor, 1)) cursor->x = static_cast<float>(EpisodeCursorX(Stage));
}

void ChangeStage(uint32_t flags) {
  // Left stops at stage 1. Right stops at StagesPerEpisode and at the current row's progress, so a
  // row with progress 4 allows only stages 1 to 4.
  if (KeyEdge((flags & InputLeft) != 0, EpisodeLeftLatch) && Stage > 1) {
    PlayEffect(SfxRollover, EffectsVolume);
    --Stage;
    MoveCursorToStage();
  }
  if (KeyEdge((flags & InputRight) != 0, EpisodeRightLatch) && Stage < StagesPerEpisode &&
      Stage < RowProgress(MenuItem)) {
    PlayEffect(SfxRollover, EffectsVolume);
    ++Stage;
    MoveCursorToStage();
  }
}

}  // namespace

// Boxes 1 to 10 start 19 pixels apart; from stage 11 the step is 27. Both formulas give 171 at
// stage 10, then 198 at stage 11 and 441 at stage 20.
int StageBoxOffset(int stage) { return stage <= 10 ? 19 * (stage - 1) : 27 * stage - 99; }

// Box 20 is 35 wide, so it ends at 441 + 35 = 476, which is FullBarWidth.
int StageBoxWidth(int stage) { return stage <= 9 ? 19 : stage <= 19 ? 27 : 35; }

int EpisodeCursorX(int stage) { return EpisodeCursor.x + StageBoxOffset(stage); }

int ChoosableStage(int progress) {
  if (progress > StagesPerEpisode) return StagesPerEpisode;
  return progress < 1 ? 1 : progress;  // a damaged progress value must not make a stage 0
}

int EpisodeChoiceStartStage() {
  return LastStage >= 1 && LastStage <= StagesPerEpisode ? LastStage : ChoosableStage(EpisodeProgress[0]);
}

int EpisodeChoiceStartRow() { return LastEpisode >= 1 && LastEpisode <= EpisodeCount ? LastEpisode - 1 : 0; }

void DrawEpisodeBarsAndBox() {
  for (int e = 1; e <= EpisodeCount; ++e) {
    // Bar e is drawn at x 242 and y 252 + 35 × (e − 1), cut to the width that its progress allows.
    DrawSpriteRegionPart(RegionProgressBar, 0, ProgressBarWidth(EpisodeProgress[e - 1]), 242,
                         252 + RowSpacing * (e - 1), BackgroundSurface);
  }
  // The box is cut from the strip at the same offset at which it stands on screen, on the current
  // row's line.
  DrawSpriteRegionPart(RegionStageBoxes, StageBoxOffset(Stage), StageBoxWidth(Stage),
                       242 + StageBoxOffset(Stage), 253 + RowSpacing * MenuItem, BackgroundSurface);
}

void AnimateEpisodeScreenObjects() {
  AnimateObjects();
  UpdateAndDrawObjects();
  BobMenuCursor(BobAxis::Y, EpisodeCursorPhase);
}

int ChooseEpisodeAndStage(uint32_t flags) {
  // The stage moves before the row does, so Left and Right are checked against the old row's
  // progress.
  ChangeStage(flags);
  const int previousRow = MenuItem;
  const int chosen = UpdateMenuCursor(EpisodeCount, EpisodeCursor.spacing, EpisodeCursor.x, EpisodeCursor.y, flags);
  // After a row change, a stage at or above the new row's progress is pulled to that progress. For
  // example, stage 7 moved onto a row with progress 3 becomes stage 3.
  if (MenuItem != previousRow && Stage >= RowProgress(MenuItem)) {
    Stage = ChoosableStage(RowProgress(MenuItem));
    MoveCursorToStage();
  }
  return chosen;
}
