// Fuzz target: the classic sound library's WAV reader on arbitrary bytes; every sample it returns is read,
// and its format must be one the mixer plays with whole blocks of samples.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "libraries/bass/wav_reader.h"
#include "platform/directx/dsound/sound_mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WAVEFORMATEX format;
  std::vector<uint8_t> pcm;
  if (!bass::ReadWav(data, size, &format, &pcm)) return 0;
  if (!platform::IsMixableFormat(format) || pcm.empty() || pcm.size() % format.nBlockAlign != 0) std::abort();
  unsigned sum = 0;
  for (uint8_t byte : pcm) sum += byte;
  return sum == 0xFFFFFFFFu ? 1 : 0;  // keeps the reads from being optimised away
}
