// Test-only hooks of the sound layer: a missing sound driver, lost buffers and failing locks, so that
// the engine's recovery paths can be reached. They switch the real layer; nothing is replaced.
#pragma once

namespace test_hooks {

void FailDirectSoundCreate(bool fail);  // DirectSoundCreate reports no driver
void LoseAllSoundBuffers();             // every live buffer is lost until restored
void FailNextSoundLocks(int count);     // the next count Lock calls fail
void ResetSoundHooks();

}  // namespace test_hooks
