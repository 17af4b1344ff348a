// The tests' SetEffectsVolume: it keeps every volume the game sets, in call order.
#pragma once

#include <vector>

std::vector<int>& EffectsVolumeCalls();
