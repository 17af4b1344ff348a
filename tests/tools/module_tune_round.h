// Plays one tune of a module with DUMB from its first order until it jumps back to an earlier
// order: how long the round lasts, which orders it played and how loud it was, for the module
// checks and the listening tool alike.
#pragma once

#include <dumb.h>

#include <functional>
#include <set>
#include <vector>

struct TuneRound {
  double seconds = 0;         // until the jump back; 0 when the tune never jumped back
  int jumpedTo = -1;          // the order the jump went to
  std::set<int> orders;       // every order played before the jump
  int speed = 0, tempo = 0;   // once the tune's first row has played
  int peak = 0;               // largest sample magnitude
  double rms = 0;             // over the whole round
  std::vector<double> windowRms;  // over each RoundWindowSeconds of the round
};

constexpr double RoundWindowSeconds = 0.5;

// samples receives each rendered chunk of interleaved stereo frames, the round's last chunk
// included, until the jump back or maxSeconds.
TuneRound PlayTuneRound(DUH* module, int firstOrder, int rate, double maxSeconds,
                        const std::function<void(const short* samples, long frames)>& samples = {});
