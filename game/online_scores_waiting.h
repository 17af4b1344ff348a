// The waiting texts shown while an online score request blocks the frame loop.
#pragma once

// Supplied by the edition: the plain screen view (origin 0, 0, no turn, zoom 1), with the frame being
// built cleared to the background colour.
void ClearFrameView();

// "Wait while receiving latest online scores" on a cleared frame, shown at once.
void ShowFetchingScores();
// "Wait while updating your score online" on a cleared frame; the caller shows it.
void ShowSubmittingScore();
