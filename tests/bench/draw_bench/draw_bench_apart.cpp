// Each side of a pairing in its own process: the child draws and prints its medians, the parent runs the
// children in turn and sets their figures side by side.
#include "tests/bench/draw_bench/draw_bench_apart.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/bench/draw_bench/draw_bench_engine.h"
#include "tests/bench/draw_bench/draw_bench_sdl.h"

namespace draw_bench {
namespace {

// RunSide prints with this format and ReadSide parses with it. sscanf returns 4 only when the
// literal words match as well, so other child output is ignored.
const char* SideLine = "side frame %lf draw %lf present %lf cpu %lf";

// Sorts a copy. With an even count it takes the upper of the two middle values: four values give
// index 2. An empty list gives 0.
double MedianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Reads the child's stdout line by line, and the last matching line wins. Success needs both a
// matching line and a zero exit status from pclose.
bool ReadSide(const std::string& command, Medians* figures) {
  FILE* child = popen(command.c_str(), "r");
  if (!child) return false;
  char line[256];
  bool found = false;
  while (std::fgets(line, sizeof line, child))
    if (std::sscanf(line, SideLine, &figures->frame, &figures->draw, &figures->present, &figures->cpu) == 4)
      found = true;
  return pclose(child) == 0 && found;
}

void PrintSide(const char* name, const Medians& m) {
  std::printf("  %-5s frame %6.3f ms (drawing %6.3f, present %6.3f), CPU %6.3f ms per frame\n", name, m.frame, m.draw,
              m.present, m.cpu);
}

}  // namespace

// Always runs MeasuredFrames, not the smoke count, whatever the parent was given.
bool RunSide(DisplayBackEnd backEnd, bool ours) {
  FrameTimes times;
  if (ours) {
    EngineScene engine;
    if (!engine.Open(backEnd)) return false;
    for (int i = 0; i < WarmUpFrames + MeasuredFrames; ++i) engine.Frame(i, &times);
  } else {
    SdlScene sdl;
    if (!sdl.Open(backEnd == Direct3DBackEnd)) return false;
    for (int i = 0; i < WarmUpFrames + MeasuredFrames; ++i)
      if (!sdl.Frame(i, &times)) return false;
  }
  const Medians m = MediansOf(times);
  std::printf(SideLine, m.frame, m.draw, m.present, m.cpu);
  std::printf("\n");
  return true;
}

bool CompareApart(const char* program, DisplayBackEnd backEnd, int rounds) {
  const std::string kind = backEnd == Direct3DBackEnd ? "d3d" : "gl";
  const std::string oursCommand = std::string(program) + " " + kind + " side ours";
  // env -u removes LP_NUM_THREADS from the SDL child's environment only.
  const std::string sdlCommand = "env -u LP_NUM_THREADS " + std::string(program) + " " + kind + " side sdl";
  std::vector<double> frameRatios, cpuRatios, presentRatios;
  for (int round = 0; round < rounds; ++round) {
    Medians a, b;
    // Who goes first alternates, so that a drift in load does not always favour one side.
    const bool oursFirst = round % 2 == 0;
    if (!ReadSide(oursFirst ? oursCommand : sdlCommand, oursFirst ? &a : &b) ||
        !ReadSide(oursFirst ? sdlCommand : oursCommand, oursFirst ? &b : &a)) {
      std::fprintf(stderr, "draw_bench: round %d: a side did not run to its figures\n", round + 1);
      return false;
    }
    // Each ratio is ours over SDL, so above 1 means ours took longer.
    std::printf("round %d: ratio ours / SDL: frame %.2f, CPU per frame %.2f\n", round + 1, a.frame / b.frame,
                a.cpu / b.cpu);
    PrintSide("ours", a);
    PrintSide("SDL", b);
    frameRatios.push_back(a.frame / b.frame);
    cpuRatios.push_back(a.cpu / b.cpu);
    presentRatios.push_back(a.present / b.present);
  }
  // Takes a copy and sorts it for its ends. For ratios 1.1, 0.9 and 1.3 it gives "1.10
  // (0.90-1.30)".
  const auto range = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.2f (%.2f-%.2f)", MedianOf(v), v.front(), v.back());
    return std::string(text);
  };
  std::printf("%d rounds, separate processes, ratio ours / SDL, median (min-max): frame %s, CPU per frame %s, "
              "present %s\n",
              rounds, range(frameRatios).c_str(), range(cpuRatios).c_str(), range(presentRatios).c_str());
  return true;
}

}  // namespace draw_bench
