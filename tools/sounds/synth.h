// Small synthesis kit for the sound effects: mono float signals at 44100 Hz built from swept
// oscillators, seeded noise, envelopes and filters, so every effect is made the same each run.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

constexpr int SampleRate = 44100;
using Signal = std::vector<float>;

enum class Wave { Sine, Triangle, Square };

int SamplesFor(double seconds);

// An oscillator whose frequency glides exponentially from startHz to endHz.
Signal Sweep(Wave wave, double startHz, double endHz, double seconds, double level);

// White noise from a fixed-seed generator.
Signal Noise(double seconds, double level, uint32_t seed);

// Multiplies by an envelope: linear attack, then exponential decay with the given time constant.
void Envelope(Signal& signal, double attackSeconds, double decaySeconds);

// Linear fade-out over the last seconds.
void FadeOut(Signal& signal, double seconds);

// Amplitude modulation by a sine at rateHz, depth 0..1.
void Tremolo(Signal& signal, double rateHz, double depth);

// One-pole low-pass at cutoffHz.
void LowPass(Signal& signal, double cutoffHz);

// Adds source into target from the given time on, growing target when needed.
void MixAt(Signal& target, const Signal& source, double atSeconds);

// Scales so that the loudest sample has the given peak.
void Normalize(Signal& signal, double peak);

}  // namespace synth
