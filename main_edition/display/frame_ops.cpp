// ShowFrame and ClearFrameView: presenting through the game's display, which also handles one waiting
// window message, waits out the frame cap and waits while the window is in the background.
#include "game/core/main_edition_ops.h"
#include "game/core/platform_ops.h"
#include "game/online/online_scores_waiting.h"
#include "main_edition/display/game_display.h"

void ShowFrame() { GameDisplay->PresentFrame(true, true); }

void ClearFrameView() { GameDisplay->SetView(0, 0, 0, 1.0f, true); }
