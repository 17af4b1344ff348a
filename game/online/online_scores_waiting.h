// The waiting texts shown while an online score request blocks the frame loop.
#pragma once

#include "game/core/main_edition_ops.h"  // ClearFrameView, which the main edition supplies

// "Wait while receiving latest online scores" on a cleared frame, shown at once.
void ShowFetchingScores();
// "Wait while updating your score online" on a cleared frame; the caller shows it.
void ShowSubmittingScore();
