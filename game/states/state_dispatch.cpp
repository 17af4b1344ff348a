// The shared state steps and their lookup; each edition's UpdateGame hands in its own steps.
#include "game/states/state_dispatch.h"

#include <iterator>

#include "game/core/game_globals.h"
#include "game/menus/menu_screens.h"
#include "game/scores/name_entry.h"
#include "game/states/game_state_machine.h"

namespace {

// Consulted only after the edition's own table has no entry for the state, so an edition replaces
// a shared step by listing the same state in its own table.
const StateStep SharedSteps[] = {
    {StateTitleMenu, UpdateTitleMenu},
    {StateHelp, UpdateHelpScreen},
    {StateOptions, UpdateOptionsScreen},
    {StateEpisodeChoice, UpdateEpisodeChoice},
    {StateStageIntro, RunStageIntro},
    {StatePaused, RunPaused},
    {StatePlayerDying, RunPlayerDying},
    {StateNameEntry, UpdateNameEntry},
    {StateGameOver, RunGameOver},
    {StateCredits, UpdateCreditsScreen},
};

// Linear scan that returns the first match, so with a duplicate state in one table only the
// earlier step ever runs; returns null when the state is absent.
const StateStep* FindStep(const StateStep* steps, size_t count, int state) {
  for (size_t i = 0; i < count; ++i) {
    if (steps[i].state == state) return &steps[i];
  }
  return nullptr;
}

}  // namespace

// GameState is read once, so a step that changes it only hands over to the new state's step on the
// next frame.
void RunStateStep(const StateStep* editionSteps, size_t editionStepCount, uint32_t flags) {
  const int state = GameState;
  const StateStep* step = FindStep(editionSteps, editionStepCount, state);
  if (step == nullptr) step = FindStep(SharedSteps, std::size(SharedSteps), state);
  if (step != nullptr) step->run(flags);
}
