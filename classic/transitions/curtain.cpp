// The per-frame curtain of curtain.h as the classic edition answers the shared states: its curtains
// are blocking loops (blocking_curtains.h), so this one is always open and keeps no state.
#include "game/transitions/curtain.h"

void UpdateCurtain() {}

bool IsCurtainOpen() { return true; }

void ResetCurtain() {}
