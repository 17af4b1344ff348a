// Set-up and tear-down of the base fixture of the game tests.
#include "game_test.h"

#include "game_globals.h"

void GameTest::SetUp() {
  ResetGameModule();
  platform.Reset();
}

void GameTest::TearDown() {
  ResetGameModule();  // frees what the case left, so no object outlives its test
  platform.RemoveDataFolder();
}
