// Splits the energy of rendered stereo sound into four frequency bands (below 400 Hz, 400-1000 Hz,
// 1000-2500 Hz, above 2500 Hz), so the music checks can tell a muffled tune and two alike.
#pragma once

#include <array>
#include <vector>

constexpr int BandCount = 4;
constexpr double BandEdgesHz[BandCount - 1] = {400, 1000, 2500};

class BandEnergy {
 public:
  explicit BandEnergy(int rate);
  // Interleaved stereo frames, in the order they were rendered.
  void Add(const short* samples, long frames);
  // Each band's part of the energy so far, summing to 1 (all 0 before any whole window).
  std::array<double, BandCount> Shares() const;

 private:
  void AddWindow();

  int rate_;
  std::vector<double> window_;  // Hann weights
  std::vector<double> pending_;  // mono samples not yet in a whole window
  std::array<double, BandCount> energy_{};
};
