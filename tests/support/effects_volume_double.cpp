// SetEffectsVolume for the game tests, recorded for the options screen's checks.
#include "tests/support/effects_volume_double.h"

#include "game/sound/sound_table.h"

std::vector<int>& EffectsVolumeCalls() {
  static std::vector<int> calls;
  return calls;
}

void SetEffectsVolume(int volume) { EffectsVolumeCalls().push_back(volume); }
