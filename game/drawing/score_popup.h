// The one rising score popup that a pick-up shows where it happened.
#pragma once

#include <cstdint>

extern float PopupTimer;   // ms left; 0 when no popup shows
extern int32_t PopupValue; // points shown, or ExtraLifePopup
extern float PopupX;
extern float PopupY;

constexpr int32_t ExtraLifePopup = -1;
constexpr float PopupDuration = 2000.0f;

// Replaces the running popup with value at (x, y).
void ShowScorePopup(int32_t value, float x, float y);

// Each frame of play: counts the popup down, draws it and lets it rise.
void UpdateScorePopup();
