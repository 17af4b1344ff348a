// ShowFrame and ClearFrameView: presenting through the game's display, which also handles one waiting
// window message, waits out the frame cap and waits while the window is in the background.
#include "core/platform_ops.h"
#include "display/game_display.h"
#include "online/online_scores_waiting.h"

void ShowFrame() { GameDisplay->PresentFrame(true, true); }

void ClearFrameView() { GameDisplay->SetView(0, 0, 0, 1.0f, true); }
