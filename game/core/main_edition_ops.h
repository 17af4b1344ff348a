// The operations only the main edition supplies, beside those of platform_ops.h: the routines that call
// them (the name entry's letter scan and online submission, the online wait) are ones the classic
// edition replaces or never reaches. The headers named hold the rest of what the game does with them.
#pragma once

#include <cstdint>

// typed_letters.h: clears TypedLetters and pushes each letter key that is down now, 'A' first; true
// when at least one is.
bool ScanTypedLetters();

// online_scores.h, with the edition's web download: sends the row to the service (a failure is
// ignored), then saves the local score file.
void SubmitOnlineScore(const char* name, int32_t score);

// online_scores_waiting.h: the plain screen view (origin 0, 0, no turn, zoom 1), with the frame being
// built cleared to the background colour.
void ClearFrameView();
