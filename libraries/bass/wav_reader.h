// Reads a RIFF WAVE file held in memory: PCM, 8 or 16 bits, mono or stereo.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <vector>

#include <dsound.h>

namespace bass {

// False for anything but a well-formed PCM file the mixer can play; every size is checked.
bool ReadWav(const uint8_t* bytes, size_t size, WAVEFORMATEX* format, std::vector<uint8_t>* pcm);

}  // namespace bass
