// The game's random generator: the run-time library's linear congruential generator, kept here so that
// both editions and the tests draw the same sequence from the same seed.
#pragma once

#include <cstdint>

constexpr int GameRandomMax = 0x7FFF;

// The next value, 0..GameRandomMax: state = state x 214013 + 2531011, result bits 16 to 30.
int GameRandom();

// Starts the sequence again from seed (the main edition seeds with the time, the classic never does).
void SeedGameRandom(uint32_t seed);

// Back to the unseeded state (seed 1).
void ResetGameRandom();
