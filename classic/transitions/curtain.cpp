// The per-frame curtain of curtain.h as the classic edition answers it: its curtains are blocking
// loops, so the shared screens see a curtain that is shut as soon as it starts (the episode screen
// then starts the game, whose NewGame runs the real loop) and otherwise always open.
#include "transitions/curtain.h"

PanelCurtainState PanelCurtain = {nullptr, nullptr, 0, CurtainIdle, 0.0f};

void StartCurtain() {
  PanelCurtain.CurtainPosition = CurtainShut;
  PanelCurtain.CurtainPhase = CurtainOpening;
}

void UpdateCurtain() {}

bool IsCurtainOpen() { return PanelCurtain.CurtainPhase == CurtainIdle; }

bool IsCurtainClosed() {
  return PanelCurtain.CurtainPosition >= CurtainShut && PanelCurtain.CurtainPhase == CurtainOpening;
}

void ResetCurtain() { PanelCurtain = {nullptr, nullptr, 0, CurtainIdle, 0.0f}; }
