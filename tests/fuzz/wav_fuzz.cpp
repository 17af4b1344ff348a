// Fuzz target: the sound players' WAV scan on arbitrary bytes, reading every byte of the format and of
// the PCM it reports, so that an offset or size past the input shows up under AddressSanitizer.
#include <cstddef>
#include <cstdint>

#include "engine/sound/wav_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WavLayout layout;
  if (!ParseWav(data, size, &layout)) return 0;
  unsigned sum = 0;
  if (layout.hasFormat)
    for (size_t i = 0; i < 16; ++i) sum += data[layout.formatOffset + i];
  for (size_t i = 0; i < layout.pcmSize; ++i) sum += data[layout.pcmOffset + i];
  return sum == 0xFFFFFFFFu ? 1 : 0;  // keeps the reads from being optimised away
}
