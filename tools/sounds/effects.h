// The fourteen sound effects of the game in id order, each with its file base name.
#pragma once

#include <string>
#include <vector>

#include "tools/sounds/synth.h"

struct Effect {
  std::string name;  // file base name: sfx/<name>.ogg and sfx/<name>.wav
  synth::Signal samples;
};

// The effects in id order (the order the game loads them in).
std::vector<Effect> MakeEffects();

// Seconds of the stage-clock ticking; it loops without a seam.
constexpr double ClockSeconds = 10.0;
