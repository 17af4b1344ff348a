// The main edition's frame dispatch by GameState: its own play and stage-end steps over the shared ones.
#include "game/states/game_state_machine.h"

#include <iterator>

#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/states/state_dispatch.h"

namespace {

const StateStep MainEditionSteps[] = {
    {StatePlaying, RunPlaying},
    {StateStageCleared, RunStageCleared},
    {StateStageOutro, RunStageOutro},
    {StateEpisodeCleared, RunEpisodeCleared},
};

}  // namespace

void UpdateGame() { RunStateStep(MainEditionSteps, std::size(MainEditionSteps), ReadInputFlags()); }
