// What the episode screen of both editions does every frame before a choice: the progress bars and
// the stage box, the cursor, and moving between stages and episode rows.
#pragma once

#include <cstdint>

// Every episode's progress bar and the current stage's box, keyed, onto BackgroundSurface.
void DrawEpisodeBarsAndBox();

// The screen's objects, then the cursor's bob on y.
void AnimateEpisodeScreenObjects();

// Left and Right move the stage within the row's progress, Up and Down the row (a row whose
// progress is below the stage pulls it down). Returns the episode chosen with Enter, 1 to 5, or 0.
int ChooseEpisodeAndStage(uint32_t flags);
