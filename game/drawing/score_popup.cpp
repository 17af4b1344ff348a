// The rising score popup: one at a time, a new pick-up replaces it.
#include "game/drawing/score_popup.h"

#include <algorithm>

#include "game/core/game_globals.h"
#include "game/drawing/hud.h"

float PopupTimer = 0.0f;
int32_t PopupValue = 0;
float PopupX = 0.0f;
float PopupY = 0.0f;

namespace {
constexpr float PopupRisePerMs = 0.02f;  // 20 pixels a second
}

void ShowScorePopup(int32_t value, float x, float y) {
  PopupTimer = PopupDuration;
  PopupValue = value;
  PopupX = x;
  PopupY = y;
}

void UpdateScorePopup() {
  if (PopupTimer == 0.0f) return;
  PopupTimer = std::max(PopupTimer - FrameTime, 0.0f);
  DrawPopupNumber(PopupValue, static_cast<int>(PopupX), static_cast<int>(PopupY));
  PopupY -= PopupRisePerMs * FrameTime;
}
