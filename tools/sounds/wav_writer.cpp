// RIFF/WAVE writer of the sound tool.
#include "tools/sounds/wav_writer.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/sounds/pcm16.h"

namespace {
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  // Little-endian, as RIFF requires: 0x12345678 is written as 78 56 34 12.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

bool WriteWav(const std::string& path, const synth::Signal& samples) {
  std::vector<int16_t> pcm = ToPcm16(samples);
  uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // This size counts everything after this field: "WAVE" (4), the fmt header and body (8 + 16) and
  // the data header (8) make 36, plus the samples.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, synth::SampleRate);
  // The byte rate is 88200, at two bytes per mono sample.
  PutU32(out, synth::SampleRate * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (int16_t sample : pcm) PutU16(out, static_cast<uint16_t>(sample));

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  // The file is closed even after a short write, and either failure returns false.
  return std::fclose(file) == 0 && written;
}
