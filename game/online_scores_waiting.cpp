// Waiting texts of the online score requests.
#include "online_scores_waiting.h"

#include "font_text.h"
#include "platform_ops.h"

void ShowFetchingScores() {
  ClearFrameView();
  DrawFontString(300, 450, "Wait while receiving latest online scores");
  ShowFrame();
}

void ShowSubmittingScore() {
  ClearFrameView();
  DrawFontString(300, 450, "Wait while updating your score online");
}
