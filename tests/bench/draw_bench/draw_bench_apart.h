// The pairings with each side in a process of its own: this program runs itself once per side, in turn
// for a number of rounds, so that load falls on both alike while neither shares a process, a display
// connection or a rasteriser with the other.
#pragma once
#include "engine/display/display.h"

namespace draw_bench {

// One side alone: draws the frames and prints one line of its medians for CompareApart to read.
bool RunSide(DisplayBackEnd backEnd, bool ours);
// Runs `program` (this benchmark) for each side in turn, `rounds` times, and prints each round's figures,
// the medians and the ratios. SDL's side runs with Mesa's thread count at its default; ours keeps the
// environment it was given.
bool CompareApart(const char* program, DisplayBackEnd backEnd, int rounds);

}  // namespace draw_bench
