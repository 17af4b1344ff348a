// Test-only hooks of the sound layer: a missing sound driver, lost buffers and failing locks, so that
// the engine's recovery paths can be reached. They switch the real layer; nothing is replaced.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

namespace test_hooks {

// The next time the audio device opens, it is SDL's disk driver writing raw 16-bit stereo at 44100 Hz
// to rawFile, in real time. The file is complete once the device closes (the last DirectSound released).
void WriteSoundToFile(const std::string& rawFile);
// Interleaved left/right samples of such a file; empty when it cannot be read.
std::vector<int16_t> ReadWrittenSound(const std::string& rawFile);

void FailDirectSoundCreate(bool fail);  // DirectSoundCreate reports no driver
void LoseAllSoundBuffers();             // every live buffer is lost until restored
void FailNextSoundLocks(int count);     // the next count Lock calls fail
void ResetSoundHooks();

}  // namespace test_hooks
