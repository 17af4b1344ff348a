// SetEffectsVolume for the game tests, recorded for the options screen's checks.
#include "support/effects_volume_double.h"

#include "sound/sound_table.h"

std::vector<int>& EffectsVolumeCalls() {
  static std::vector<int> calls;
  return calls;
}

void SetEffectsVolume(int volume) { EffectsVolumeCalls().push_back(volume); }
