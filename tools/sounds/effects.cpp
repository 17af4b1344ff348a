// Recipes of the fourteen effects. The gold chime and the teleport start at full level because
// the game restarts them every frame; the fuse outlasts the bomb; the clock ticks for ten seconds
// and ends where it began, so it loops without a seam.
#include "tools/sounds/effects.h"

#include <cmath>

using namespace synth;

namespace {

Signal Note(Wave wave, double hz, double seconds, double level, double decay) {
  Signal note = Sweep(wave, hz, hz, seconds, level);
  Envelope(note, 0.0, decay);
  return note;
}

Signal Gold() {
  Signal out = Note(Wave::Triangle, 1318.5, 0.09, 0.8, 0.05);
  MixAt(out, Note(Wave::Sine, 1975.5, 0.16, 0.7, 0.06), 0.05);
  Normalize(out, 0.7);
  return out;
}

Signal Explosion() {
  Signal out = Noise(0.9, 1.0, 1234);
  LowPass(out, 900);
  Envelope(out, 0.004, 0.22);
  Signal thump = Sweep(Wave::Sine, 110, 38, 0.5, 0.9);
  Envelope(thump, 0.002, 0.15);
  MixAt(out, thump, 0);
  Normalize(out, 0.8);
  return out;
}

Signal Lost() {
  Signal out = Sweep(Wave::Square, 660, 110, 1.2, 0.5);
  Tremolo(out, 9, 0.5);
  LowPass(out, 2500);
  Envelope(out, 0.01, 0.6);
  Normalize(out, 0.6);
  return out;
}

Signal Arpeggio(const std::vector<double>& hz, double step, double lastSeconds, double peak) {
  Signal out;
  for (size_t i = 0; i < hz.size(); ++i) {
    bool last = i + 1 == hz.size();
    MixAt(out, Note(Wave::Triangle, hz[i], last ? lastSeconds : step * 2, 0.6, last ? lastSeconds / 3 : step),
          step * i);
  }
  FadeOut(out, 0.05);
  Normalize(out, peak);
  return out;
}

Signal Bounce(double fromHz, double toHz) {
  Signal out = Sweep(Wave::Sine, fromHz, toHz, 0.25, 0.8);
  Envelope(out, 0.003, 0.09);
  Normalize(out, 0.6);
  return out;
}

Signal Teleport() {
  Signal out = Sweep(Wave::Triangle, 400, 2400, 0.35, 0.7);
  Tremolo(out, 28, 0.6);
  MixAt(out, Sweep(Wave::Sine, 800, 4800, 0.35, 0.3), 0);
  FadeOut(out, 0.08);
  Normalize(out, 0.6);
  return out;
}

Signal Fuse() {
  // A steady hiss with crackles, longer than the 1.3 s fuse since the explosion cuts it.
  Signal out = Noise(1.6, 0.35, 777);
  LowPass(out, 5000);
  Signal crackles = Noise(1.6, 1.0, 4242);
  for (size_t i = 0; i < crackles.size(); ++i) {
    if (std::fabs(crackles[i]) < 0.985f) crackles[i] = 0;
  }
  LowPass(crackles, 3000);
  MixAt(out, crackles, 0);
  FadeOut(out, 0.04);
  Normalize(out, 0.5);
  return out;
}

Signal Click(double hz, double seconds, uint32_t seed) {
  Signal out = Note(Wave::Square, hz, seconds, 0.5, seconds / 4);
  Signal noise = Noise(seconds / 2, 0.4, seed);
  Envelope(noise, 0.0, seconds / 8);
  MixAt(out, noise, 0);
  LowPass(out, 6000);
  Normalize(out, 0.5);
  return out;
}

Signal OpenDoor() {
  Signal out = Sweep(Wave::Square, 140, 220, 0.35, 0.3);
  LowPass(out, 1200);
  Envelope(out, 0.01, 0.2);
  Signal chord = Note(Wave::Triangle, 523.25, 0.6, 0.5, 0.25);
  MixAt(chord, Note(Wave::Triangle, 659.25, 0.55, 0.4, 0.25), 0.05);
  MixAt(chord, Note(Wave::Triangle, 783.99, 0.5, 0.4, 0.25), 0.1);
  MixAt(out, chord, 0.25);
  FadeOut(out, 0.05);
  Normalize(out, 0.6);
  return out;
}

Signal Clock() {
  // Tick and tock every half second; each dies out before the next, and the last tock dies out
  // before the end, where the loop comes back to the first tick.
  Signal out(SamplesFor(ClockSeconds), 0.0f);
  for (int beat = 0; beat < static_cast<int>(ClockSeconds * 2); ++beat) {
    Signal tick = Note(Wave::Square, beat % 2 ? 1400 : 1900, 0.05, 0.6, 0.01);
    LowPass(tick, 7000);
    MixAt(out, tick, beat * 0.5);
  }
  out.resize(SamplesFor(ClockSeconds));
  Normalize(out, 0.6);
  return out;
}

}  // namespace

std::vector<Effect> MakeEffects() {
  return {
      {"or", Gold()},
      {"explosion", Explosion()},
      {"lost", Lost()},
      {"victory", Arpeggio({523.25, 659.25, 783.99, 1046.5}, 0.11, 0.5, 0.6)},
      {"rebon_hero", Bounce(180, 620)},
      {"teleport", Teleport()},
      {"meche", Fuse()},
      {"rebon_monstre", Bounce(90, 320)},
      {"bonus_point", Arpeggio({987.77, 1318.5}, 0.06, 0.15, 0.55)},
      {"bonus_vie", Arpeggio({523.25, 659.25, 783.99, 1046.5, 1318.5}, 0.08, 0.3, 0.6)},
      {"rollover", Click(2000, 0.04, 99)},
      {"click", Click(1000, 0.03, 7)},
      {"opendoor", OpenDoor()},
      {"clock", Clock()},
  };
}
