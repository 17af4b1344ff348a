// Waiting texts of the online score requests.
#include "game/online/online_scores_waiting.h"

#include "game/core/platform_ops.h"
#include "game/drawing/font_text.h"

void ShowFetchingScores() {
  ClearFrameView();
  DrawFontString(300, 450, "Wait while receiving latest online scores");
  ShowFrame();
}

void ShowSubmittingScore() {
  ClearFrameView();
  // Unlike ShowFetchingScores, this does not call ShowFrame; AcceptName shows the frame itself
  // before the blocking submit.
  DrawFontString(300, 450, "Wait while updating your score online");
}
