// The WAV reader of the sound players: a byte-by-byte scan for the "fmt " and "data" tags, no RIFF walk,
// with every offset and size checked against the bytes actually there.
#pragma once

#include <cstddef>
#include <cstdint>

struct WavLayout {
  size_t formatOffset = 0;  // 16 bytes of PCM format (the start of a WAVEFORMATEX)
  bool hasFormat = false;   // a "fmt " with room for its 16 bytes came before the data
  size_t pcmOffset = 0;
  uint32_t pcmSize = 0;
};

// Finds the first "data" (and a "fmt " before it). False without "data", for a data size of 0 or one
// above 0x7FFFFFFF, and for a data size that claims more bytes than follow it in the file.
bool ParseWav(const uint8_t* data, size_t size, WavLayout* layout);
