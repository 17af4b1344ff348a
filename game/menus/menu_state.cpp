// Definitions of the menu screens' shared state with its load-time values.
#include "game/menus/menu_state.h"

// All latches start false, so Enter must be seen released before it can choose anything.
bool MenuDownLatch = false;
bool MenuUpLatch = false;
bool EnterLatch = false;
bool OptionsLeftLatch = false;
bool OptionsRightLatch = false;
bool EpisodeLeftLatch = false;
bool EpisodeRightLatch = false;

double TitleCursorPhase = 0.0;
double OptionsCursorPhase = 0.0;
double EpisodeCursorPhase = 0.0;

// Null means the picture is not loaded; the options screen loads it on its first frame after this
// is cleared.
PictureHandle OptionsFramePicture = nullptr;

void FreeOptionsFrame() {
  DeletePicture(OptionsFramePicture);
  // Setting the handle to null after deleting lets the title and help screens call this every
  // frame, and makes the options screen load the picture again.
  OptionsFramePicture = nullptr;
}

void ResetMenuState() {
  MenuDownLatch = MenuUpLatch = EnterLatch = false;
  OptionsLeftLatch = OptionsRightLatch = false;
  EpisodeLeftLatch = EpisodeRightLatch = false;
  TitleCursorPhase = OptionsCursorPhase = EpisodeCursorPhase = 0.0;
  // Reset also deletes a loaded options frame, so no picture from an earlier test remains.
  FreeOptionsFrame();
}
