// Oscillators, noise, envelopes and filters of the sound-effect synthesiser.
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
const double Pi = 3.14159265358979323846;

double WaveAt(Wave wave, double phase) {
  // Only the fractional part counts, so any phase, however large it grows in Sweep, maps into one
  // cycle [0, 1).
  double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * Pi * cycle);
    // Rises from -1 at cycle 0 to 1 at 0.5, then falls back to -1 at 1.
    case Wave::Triangle: return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
    case Wave::Square: return cycle < 0.5 ? 1.0 : -1.0;
  }
  return 0;
}
}  // namespace

// Rounds to the nearest sample: 0.01 s gives 441.
int SamplesFor(double seconds) { return static_cast<int>(std::lround(seconds * SampleRate)); }

Signal Sweep(Wave wave, double startHz, double endHz, double seconds, double level) {
  Signal out(SamplesFor(seconds));
  double phase = 0.25;  // start at a crest: the sound begins at once, with no leading quiet
  for (size_t i = 0; i < out.size(); ++i) {
    // t runs from 0 to just below 1, so the last sample stays slightly under endHz; sweeping 100
    // to 400 Hz, the halfway point plays 200 Hz.
    double t = static_cast<double>(i) / out.size();
    double hz = startHz * std::pow(endHz / startHz, t);
    out[i] = static_cast<float>(level * WaveAt(wave, phase));
    // Accumulating phase keeps the waveform continuous while the frequency changes.
    phase += hz / SampleRate;
  }
  return out;
}

Signal Noise(double seconds, double level, uint32_t seed) {
  Signal out(SamplesFor(seconds));
  uint32_t state = seed;
  for (float& sample : out) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits, 0 to 16777215, divided by 2^23 give 0 to just under 2, so subtracting 1
    // centres the noise in [-1, 1).
    sample = static_cast<float>(level * ((state >> 8) / 8388608.0 - 1.0));
  }
  return out;
}

void Envelope(Signal& signal, double attackSeconds, double decaySeconds) {
  // At least one sample, so a zero attack never divides by zero and the first sample starts at
  // full gain.
  double attack = std::max(1.0, attackSeconds * SampleRate);
  for (size_t i = 0; i < signal.size(); ++i) {
    double t = static_cast<double>(i) / SampleRate;
    // After the attack, the gain shrinks by a factor of about 0.37 every decaySeconds.
    double gain = i < attack ? (i + 1) / attack : std::exp(-(t - attackSeconds) / decaySeconds);
    signal[i] = static_cast<float>(signal[i] * gain);
  }
}

void FadeOut(Signal& signal, double seconds) {
  size_t length = std::min(signal.size(), static_cast<size_t>(SamplesFor(seconds)));
  for (size_t k = 0; k < length; ++k) {
    // k counts back from the end: the last sample gets gain 0, and a fade longer than the signal
    // covers all of it.
    signal[signal.size() - 1 - k] = static_cast<float>(signal[signal.size() - 1 - k] * k / length);
  }
}

void Tremolo(Signal& signal, double rateHz, double depth) {
  for (size_t i = 0; i < signal.size(); ++i) {
    // wobble starts at 1, so the gain swings between 1 and 1 - depth; depth 0.5 dips to half
    // level.
    double wobble = 0.5 + 0.5 * std::cos(2 * Pi * rateHz * i / SampleRate);
    signal[i] = static_cast<float>(signal[i] * (1 - depth * (1 - wobble)));
  }
}

void LowPass(Signal& signal, double cutoffHz) {
  // At 1000 Hz, alpha is about 0.133. The state starts at 0, so the output ramps up from silence.
  double alpha = 1 - std::exp(-2 * Pi * cutoffHz / SampleRate);
  double state = 0;
  for (float& sample : signal) {
    state += alpha * (sample - state);
    sample = static_cast<float>(state);
  }
}

void MixAt(Signal& target, const Signal& source, double atSeconds) {
  // 0.5 s starts the source at sample 22050.
  size_t offset = SamplesFor(atSeconds);
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i];
}

void Normalize(Signal& signal, double peak) {
  float loudest = 0;
  for (float sample : signal) loudest = std::max(loudest, std::fabs(sample));
  // A silent or empty signal is left unchanged, which avoids dividing by zero.
  if (loudest <= 0) return;
  for (float& sample : signal) sample = static_cast<float>(sample * peak / loudest);
}

}  // namespace synth
