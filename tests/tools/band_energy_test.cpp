// The band split of the music checks: a pure tone lands in its own band, wherever it lies.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/tools/band_energy.h"

namespace {

std::vector<short> StereoTone(double hz, int rate, double seconds) {
  std::vector<short> pcm;
  for (long i = 0; i < long(seconds * rate); ++i) {
    const short value = short(12000 * std::sin(2 * M_PI * hz * double(i) / rate));
    pcm.push_back(value);
    pcm.push_back(value);
  }
  return pcm;
}

TEST(BandEnergyTest, ATonesEnergyLandsInItsBand) {
  const int rate = 22050;
  const struct {
    double hz;
    size_t band;
  } cases[] = {{120, 0}, {390, 0}, {700, 1}, {1800, 2}, {2600, 3}, {9000, 3}};
  for (const auto& c : cases) {
    BandEnergy bands(rate);
    const std::vector<short> pcm = StereoTone(c.hz, rate, 1.0);
    bands.Add(pcm.data(), long(pcm.size() / 2));
    const std::vector<double> shares = bands.Shares();
    ASSERT_EQ(shares.size(), 4u);
    EXPECT_GT(shares[c.band], 0.98) << c.hz << " Hz";
  }
}

}  // namespace
