// Splits the energy of rendered stereo sound into frequency bands, by default the four the music
// checks read (below 400 Hz, 400-1000 Hz, 1000-2500 Hz, above 2500 Hz), so they can tell a muffled
// tune and two alike.
#pragma once

#include <vector>

const std::vector<double> FourBandEdgesHz = {400, 1000, 2500};

class BandEnergy {
 public:
  // edgesHz rising; n edges make n + 1 bands.
  explicit BandEnergy(int rate, std::vector<double> edgesHz = FourBandEdgesHz);
  // Interleaved stereo frames, in the order they were rendered.
  void Add(const short* samples, long frames);
  // Each band's part of the energy so far, summing to 1 (all 0 before any whole window).
  std::vector<double> Shares() const;

 private:
  void AddWindow();

  int rate_;
  std::vector<double> edges_;
  std::vector<double> window_;  // Hann weights
  std::vector<double> pending_;  // mono samples not yet in a whole window
  std::vector<double> energy_;
};
