// Loads the built music module with DUMB, as the main edition does, and plays each of the four
// tunes from its order through one round: it must set its own speed and tempo, last at least two
// minutes, play every order of its own range and no other, jump back to its own first order, sound
// throughout without clipping, keep part of its energy in the high band, and no two tunes may
// share one spectrum.
#include <gtest/gtest.h>

#include <dumb.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/tools/band_energy.h"
#include "tests/tools/module_tune_round.h"

namespace {

const std::string ModulePath = std::string(QUARVEL_DATA_DIR) + "/music/quarvel.xm";
const int Rate = 22050;  // position handling does not depend on the rate; this keeps it quick

struct Tune {
  int firstOrder, speed, tempo;
};
const Tune Tunes[] = {{0, 6, 112}, {31, 6, 88}, {52, 6, 150}, {80, 5, 110}};
constexpr size_t TuneCount = std::size(Tunes);
const char* const TuneNames[TuneCount] = {"title", "calm", "driving", "tense"};
const size_t DrivingStage = 2, TenseStage = 3;

// Octave bands from 62.5 Hz up: fine enough to tell a tune's instruments apart.
const std::vector<double> OctaveEdgesHz = {62.5, 125, 250, 500, 1000, 2000, 4000, 8000};

struct Played {
  TuneRound round;
  std::vector<double> fourBands, octaves;
};

class ModuleTest : public ::testing::Test {
 protected:
  // Each tune is played once for all the checks.
  static void SetUpTestSuite() {
    dumb_register_stdfiles();
    DUH* duh = dumb_load_xm(ModulePath.c_str());
    if (!duh) return;
    orderCount_ = dumb_it_sd_get_n_orders(duh_get_it_sigdata(duh));
    for (size_t t = 0; t < TuneCount; ++t) {
      BandEnergy four(Rate), octaves(Rate, OctaveEdgesHz);
      played_[t].round = PlayTuneRound(duh, Tunes[t].firstOrder, Rate, 600, [&](const short* samples, long frames) {
        four.Add(samples, frames);
        octaves.Add(samples, frames);
      });
      played_[t].fourBands = four.Shares();
      played_[t].octaves = octaves.Shares();
    }
    unload_duh(duh);
  }
  void SetUp() override {
    duh_ = dumb_load_xm(ModulePath.c_str());
    ASSERT_NE(duh_, nullptr) << ModulePath;
  }
  void TearDown() override {
    if (duh_) unload_duh(duh_);
  }
  DUH* duh_ = nullptr;
  static inline int orderCount_ = 0;
  static inline Played played_[TuneCount];
};

TEST_F(ModuleTest, IsNoImpulseTrackerFile) {
  // The game tries the IT loader first; it must turn the file down.
  DUH* asIt = dumb_load_it(ModulePath.c_str());
  EXPECT_EQ(asIt, nullptr);
  if (asIt) unload_duh(asIt);
}

TEST_F(ModuleTest, EachTuneFillsItsOrdersForTwoMinutesAndLoopsOnItself) {
  for (size_t t = 0; t < TuneCount; ++t) {
    const Tune& tune = Tunes[t];
    const int lastOrder = t + 1 < TuneCount ? Tunes[t + 1].firstOrder - 1 : orderCount_ - 1;
    SCOPED_TRACE("tune at order " + std::to_string(tune.firstOrder));
    const TuneRound& round = played_[t].round;
    EXPECT_EQ(round.speed, tune.speed);
    EXPECT_EQ(round.tempo, tune.tempo);
    ASSERT_EQ(round.jumpedTo, tune.firstOrder) << "the tune did not jump back to its first order";
    EXPECT_GE(round.seconds, 120.0) << "a round is under two minutes";
    // Every order of the range is played, so none is filler, and none outside it.
    EXPECT_EQ(int(round.orders.size()), lastOrder - tune.firstOrder + 1);
    EXPECT_EQ(*round.orders.begin(), tune.firstOrder);
    EXPECT_EQ(*round.orders.rbegin(), lastOrder);
    EXPECT_GT(round.rms, 1000) << "too quiet";
    EXPECT_LT(round.peak, 32000) << "no headroom against clipping";
    auto quietest = std::min_element(round.windowRms.begin(), round.windowRms.end());
    ASSERT_NE(quietest, round.windowRms.end());
    EXPECT_GT(*quietest, 250) << "near silence " << RoundWindowSeconds * (quietest - round.windowRms.begin())
                              << " s into the tune";
  }
}

TEST_F(ModuleTest, EachTuneKeepsSomeBrightness) {
  // Below this share above 2500 Hz a tune sounds muffled: no lead harmonics, no high percussion.
  for (size_t t = 0; t < TuneCount; ++t) {
    ASSERT_EQ(played_[t].fourBands.size(), 4u);
    EXPECT_GE(played_[t].fourBands[3], 0.04) << "tune at order " << Tunes[t].firstOrder << " is muffled";
  }
}

// Half the summed difference of the octave shares: 0 for one spectrum, 1 for disjoint ones.
double SpectraApart(const std::vector<double>& one, const std::vector<double>& other) {
  double apart = 0;
  for (size_t b = 0; b < one.size(); ++b) apart += std::fabs(one[b] - other[b]) / 2;
  return apart;
}

TEST_F(ModuleTest, EveryTwoTunesHaveSpectraOfTheirOwn) {
  // Closer than this, two tunes sound like one played twice; the two stage tunes, which follow each
  // other through a game, are held further apart.
  for (size_t a = 0; a < TuneCount; ++a) {
    for (size_t b = a + 1; b < TuneCount; ++b) {
      SCOPED_TRACE(std::string(TuneNames[a]) + " and " + TuneNames[b]);
      ASSERT_EQ(played_[a].octaves.size(), played_[b].octaves.size());
      const double least = a == DrivingStage && b == TenseStage ? 0.15 : 0.10;
      EXPECT_GE(SpectraApart(played_[a].octaves, played_[b].octaves), least) << "the two tunes share one spectrum";
    }
  }
}

}  // namespace
