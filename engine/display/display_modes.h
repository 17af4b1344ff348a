// The display-mode requests both displays make, keeping the desktop's mode across their own changes, and the
// listing of the modes Windows offers.
#pragma once
#include <stdint.h>
#include <windows.h>

#include "engine/display/display.h"

class DisplayModeSwitch {
 public:
  // width x height at depth (a depth <= 0 asks for 16) and 75 Hz; without a size, depth alone at the desktop's
  // frequency. A refused request is tried again without a frequency; rereadBeforeRetry first reads the desktop's
  // mode again when none of ours is in force.
  bool Change(int16_t width, int16_t height, int16_t depth, bool rereadBeforeRetry);
  // Brings back the mode saved before the first change of ours.
  void Restore();

 private:
  DEVMODEA savedMode = {};
  bool ownModeSet = false;  // a Change succeeded and no Restore followed
};

// Hands each mode of EnumDisplaySettingsA to callback, in one record reused for every call, until it says stop.
void ListEnumeratedDisplayModes(DisplayModeCallback callback);
