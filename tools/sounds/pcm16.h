// Conversion of float signals to clipped 16-bit samples, shared by the WAV and Ogg writers.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/sounds/synth.h"

inline std::vector<int16_t> ToPcm16(const synth::Signal& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    double value = std::lround(samples[i] * 32767.0);
    pcm[i] = static_cast<int16_t>(value > 32767 ? 32767 : value < -32768 ? -32768 : value);
  }
  return pcm;
}
