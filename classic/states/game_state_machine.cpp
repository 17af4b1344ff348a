// UpdateGame of the classic edition. The shared stage states serve unchanged: the tile map, the
// screen pictures and the per-frame curtain they call draw nothing here, because the stage and the
// screens are composed into the background and the curtains block.
#include "classic/states/classic_state_machine.h"

#include <iterator>

#include "classic/input/input_mapping.h"
#include "classic/sound/sound_ops.h"
#include "game/core/game_globals.h"
#include "game/states/game_state_machine.h"
#include "game/states/state_dispatch.h"

namespace {

bool IsStageEnd(int state) { return state == StateStageCleared || state == StateEpisodeCleared; }

void RunClassicPlaying(uint32_t flags) {
  RunPlaying(flags);
  // The fade at the curtain starts from the volume the stage ended with.
  if (IsStageEnd(GameState)) MusicFadeLevel = static_cast<float>(MusicVolume);
}

const StateStep ClassicSteps[] = {
    {StatePlaying, RunClassicPlaying},
    {StateStageCleared, RunClassicStageCleared},
    {StateEpisodeCleared, RunClassicEpisodeCleared},
};

}  // namespace

void UpdateGame(HWND) { RunGameFrame(ReadKeyboardFlags()); }

void RunGameFrame(uint32_t flags) { RunStateStep(ClassicSteps, std::size(ClassicSteps), flags); }
