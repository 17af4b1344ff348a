// State shared by the menu screens: the key latches, the cursor bob phases and the options frame.
#pragma once

#include "game/core/platform_ops.h"

// Each latch is true while its key has been handled and not yet released.
extern bool MenuDownLatch;
extern bool MenuUpLatch;
extern bool EnterLatch;  // true once Enter was seen up since the screen was entered
extern bool OptionsLeftLatch;
extern bool OptionsRightLatch;
extern bool EpisodeLeftLatch;
extern bool EpisodeRightLatch;

extern double TitleCursorPhase;
extern double OptionsCursorPhase;
extern double EpisodeCursorPhase;

// "options_cadre.bmp", loaded by the options screen and kept until the title or help screen.
extern PictureHandle OptionsFramePicture;

// Deletes the options frame picture if it is loaded.
void FreeOptionsFrame();

// Back to the load-time values; a loaded options frame is deleted.
void ResetMenuState();
