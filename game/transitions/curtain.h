// The main edition's panel curtain: two pictures that close over the screen from the top and the
// bottom, hold shut while the next stage is set up, and open again, one step per frame.
#pragma once

#include "game/core/platform_ops.h"

enum CurtainPhaseId : int {
  CurtainIdle = -1,
  CurtainClosing = 0,
  CurtainOpening = 1,
  CurtainHolding = 2,
};

inline constexpr int CurtainShut = 300;        // rows of each panel that cover the screen when shut
inline constexpr int CurtainCloseStep = 6;     // pixels per frame
inline constexpr int CurtainOpenStep = 8;      // pixels per frame
inline constexpr float CurtainHoldMs = 2000.0f;

struct PanelCurtainState {
  PictureHandle CurtainTopPanel;
  PictureHandle CurtainBottomPanel;
  int CurtainPosition;
  int CurtainPhase;
  float CurtainHoldTimer;
};

extern PanelCurtainState PanelCurtain;

// Starts a cycle from open: loads the panels that are not loaded yet.
void StartCurtain();

// Moves the curtain one frame on and draws it over everything drawn before.
void UpdateCurtain();

bool IsCurtainOpen();

// True in the one frame in which the hold has just ended and the panels have not moved apart yet.
bool IsCurtainClosed();

// Back to the load-time state; panels still loaded are deleted.
void ResetCurtain();
