// The game's generator must give the run-time library's sequence, or replays and stages drift.
#include "game/core/game_random.h"

#include <gtest/gtest.h>

TEST(GameRandomTest, UnseededSequenceIsTheRunTimeLibrarys) {
  ResetGameRandom();
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int value : expected) EXPECT_EQ(GameRandom(), value);
}

TEST(GameRandomTest, SeedRestartsTheSequence) {
  SeedGameRandom(12345);
  int first = GameRandom();
  GameRandom();
  SeedGameRandom(12345);
  EXPECT_EQ(GameRandom(), first);
  EXPECT_EQ(first, static_cast<int>(((12345u * 214013u + 2531011u) >> 16) & 0x7FFF));
}
