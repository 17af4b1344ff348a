// RIFF chunk walk with bounds checks: the "fmt " chunk gives the format, the "data" chunk the samples.
#include "libraries/bass/wav_reader.h"

#include <string.h>

#include "libraries/bass/bass_output.h"

namespace bass {
namespace {

// Little-endian reads; U16 and U32 assume the caller has checked that 2 or 4 bytes are there.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

bool ReadWav(const uint8_t* bytes, size_t size, WAVEFORMATEX* format, std::vector<uint8_t>* pcm) {
  // Only the 12-byte RIFF/WAVE header is checked; the RIFF size field at offset 4 is not used.
  if (!bytes || size < 12 || memcmp(bytes, "RIFF", 4) != 0 || memcmp(bytes + 8, "WAVE", 4) != 0) return false;
  bool haveFormat = false, haveData = false;
  WAVEFORMATEX f = WAVEFORMATEX();
  size_t at = 12;
  // Each chunk needs its 8-byte header in range, and the walk stops as soon as both chunks are
  // found.
  while (size - at >= 8 && !(haveFormat && haveData)) {
    const uint8_t* chunk = bytes + at;
    size_t length = U32(chunk + 4);
    size_t body = at + 8;
    // A declared length that runs past the end is clamped to the bytes left, so body + length
    // never exceeds size.
    if (length > size - body) length = size - body;  // a cut file keeps what it has
    if (memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
      f.wFormatTag = U16(bytes + body);
      f.nChannels = U16(bytes + body + 2);
      f.nSamplesPerSec = U32(bytes + body + 4);
      f.nAvgBytesPerSec = U32(bytes + body + 8);
      f.nBlockAlign = U16(bytes + body + 12);
      f.wBitsPerSample = U16(bytes + body + 14);
      haveFormat = true;
    } else if (memcmp(chunk, "data", 4) == 0) {
      pcm->assign(bytes + body, bytes + body + length);
      haveData = true;
    }
    // Chunks are padded to even sizes: a 5-byte chunk whose body starts at 20 moves the walk to
    // 26.
    at = body + length + (length & 1);
    if (at > size) break;
  }
  if (!haveFormat || !haveData || !output::IsPlayable(f)) return false;
  // The data is trimmed to whole blocks: 1001 bytes with nBlockAlign 4 keep 1000.
  pcm->resize(pcm->size() - pcm->size() % f.nBlockAlign);
  // Data shorter than one block is refused.
  if (pcm->empty()) return false;
  *format = f;
  return true;
}

}  // namespace bass
