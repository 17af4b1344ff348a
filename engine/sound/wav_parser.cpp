// The byte-by-byte WAV scan: the first "data" tag ends it, and a "fmt " counts only before it.
#include "engine/sound/wav_parser.h"

#include <cstring>

namespace {

constexpr size_t PcmFormatBytes = 16;

uint32_t ReadLittle32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

bool ParseWav(const uint8_t* data, size_t size, WavLayout* layout) {
  *layout = WavLayout();
  if (!data || size < 8) return false;
  for (size_t i = 0; i + 8 <= size; ++i) {
    const uint8_t* tag = data + i;
    if (!layout->hasFormat && std::memcmp(tag, "fmt ", 4) == 0 && size - (i + 8) >= PcmFormatBytes) {
      layout->hasFormat = true;
      layout->formatOffset = i + 8;
    } else if (std::memcmp(tag, "data", 4) == 0) {
      uint32_t declared = ReadLittle32(tag + 4);
      if (declared == 0 || declared > 0x7FFFFFFFu) return false;
      if (declared > size - (i + 8)) return false;  // a size past the end of the file is refused
      layout->pcmOffset = i + 8;
      layout->pcmSize = declared;
      return true;
    }
  }
  return false;
}
