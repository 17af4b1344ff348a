// The panel curtain's phases and drawing; the panels are read again for every cycle and freed once
// the curtain is idle.
#include "game/transitions/curtain.h"

#include "game/core/game_globals.h"

// Starts idle at position 0 with no panels loaded, the same value ResetCurtain restores.
PanelCurtainState PanelCurtain = {nullptr, nullptr, 0, CurtainIdle, 0.0f};

namespace {

// Both panel pictures are loaded at this height. It equals CurtainShut, so when shut each strip
// drawn is a whole panel.
constexpr int PanelHeight = 300;

void FreePanels() {
  DeletePicture(PanelCurtain.CurtainTopPanel);
  DeletePicture(PanelCurtain.CurtainBottomPanel);
  PanelCurtain.CurtainTopPanel = nullptr;
  PanelCurtain.CurtainBottomPanel = nullptr;
}

// Worked cycle: closing at 6 pixels a frame reaches 300 on frame 50. The hold then counts 2000 ms
// down by FrameTime. Opening at 8 pixels takes 38 frames: 37 × 8 leaves 4, and the next step goes
// below 0 and is clamped.
void Advance() {
  PanelCurtainState& c = PanelCurtain;
  switch (c.CurtainPhase) {
    case CurtainClosing:
      c.CurtainPosition += CurtainCloseStep;
      if (c.CurtainPosition >= CurtainShut) {
        c.CurtainPosition = CurtainShut;
        c.CurtainPhase = CurtainHolding;
        c.CurtainHoldTimer = CurtainHoldMs;
      }
      break;
    case CurtainHolding:
      // The timer is clamped at zero, and the switch to opening happens on a later frame of its
      // own. That frame, with the position still at 300, is the one IsCurtainClosed reports.
      if (c.CurtainHoldTimer != 0.0f) {
        c.CurtainHoldTimer -= FrameTime;
        if (c.CurtainHoldTimer < 0.0f) c.CurtainHoldTimer = 0.0f;
      } else {
        c.CurtainPhase = CurtainOpening;
      }
      break;
    case CurtainOpening:
      c.CurtainPosition -= CurtainOpenStep;
      if (c.CurtainPosition <= 0) {
        c.CurtainPosition = 0;
        c.CurtainPhase = CurtainIdle;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void StartCurtain() {
  PanelCurtain.CurtainPosition = 0;
  PanelCurtain.CurtainPhase = CurtainClosing;
  if (PanelCurtain.CurtainTopPanel == nullptr)
    PanelCurtain.CurtainTopPanel = LoadPicture(nullptr, "panel1.bmp", ScreenWidth, PanelHeight);
  if (PanelCurtain.CurtainBottomPanel == nullptr)
    PanelCurtain.CurtainBottomPanel = LoadPicture(nullptr, "panel2.bmp", ScreenWidth, PanelHeight);
}

void UpdateCurtain() {
  PanelCurtainState& c = PanelCurtain;
  // If either picture failed to load, the curtain neither advances nor draws, and its phase stays
  // where StartCurtain left it.
  if (c.CurtainTopPanel == nullptr || c.CurtainBottomPanel == nullptr) return;
  // The first update after opening ends frees the panels; the next StartCurtain loads them again.
  if (c.CurtainPhase == CurtainIdle) {
    FreePanels();
    return;
  }
  Advance();
  // Both strips are p rows tall, so at 0 nothing shows and at 300 each panel is drawn whole.
  const int p = c.CurtainPosition;
  DrawPicture(c.CurtainTopPanel, BackBufferSurface, 0, PanelHeight - p, 0, 0, ScreenWidth, p, false);
  DrawPicture(c.CurtainBottomPanel, BackBufferSurface, 0, 0, 0, ScreenHeight - p, ScreenWidth, p,
              false);
}

// Also true before any curtain has started.
bool IsCurtainOpen() {
  return PanelCurtain.CurtainPosition == 0 && PanelCurtain.CurtainPhase == CurtainIdle;
}

bool IsCurtainClosed() {
  return PanelCurtain.CurtainPosition >= CurtainShut && PanelCurtain.CurtainPhase == CurtainOpening;
}

// Unlike FreePanels alone, this also returns a curtain that is mid-cycle to idle at position 0.
void ResetCurtain() {
  FreePanels();
  PanelCurtain = {nullptr, nullptr, 0, CurtainIdle, 0.0f};
}
