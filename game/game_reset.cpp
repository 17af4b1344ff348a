// One reset for the whole module, so each test starts from the state the program has at load.
// Every module with state of its own adds its reset here.
#include "curtain.h"
#include "game_globals.h"
#include "game_random.h"

void ResetGameModule() {
  ResetGameGlobals();
  ResetGameRandom();
  ResetCurtain();
}
