// The game's linear congruential generator.
#include "game/core/game_random.h"

namespace {
uint32_t RandomState = 1;
}

int GameRandom() {
  RandomState = RandomState * 214013u + 2531011u;  // wraps modulo 2^32, as the run-time library's does
  return static_cast<int>((RandomState >> 16) & GameRandomMax);
}

void SeedGameRandom(uint32_t seed) { RandomState = seed; }

void ResetGameRandom() { SeedGameRandom(1); }
