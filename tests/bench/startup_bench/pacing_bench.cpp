// Frame pacing of both editions: each runs with frame_probe preloaded (it notes the time of every present),
// trevolian on its title screen and quarvel in stage 1, for eight seconds; prints the median interval
// between presents, the 99th percentile and the frames over 20 ms. Run it like startup_bench:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/modules/tests/bench/startup_bench/pacing_bench build/game
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "program_run.h"

namespace fs = std::filesystem;

namespace {

constexpr int MeasuredMs = 8000;

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::vector<int64_t> ReadTimes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<int64_t> times;
  for (int64_t t; in.read(reinterpret_cast<char*>(&t), sizeof t);) times.push_back(t);
  return times;
}

// Only the presents after the program reached the state count: those from `from` microseconds on.
void Report(const char* what, const std::vector<int64_t>& times, int64_t from) {
  std::vector<double> intervals;
  for (size_t i = 1; i < times.size(); ++i)
    if (times[i - 1] >= from) intervals.push_back(double(times[i] - times[i - 1]) / 1000.0);
  if (intervals.empty()) {
    std::printf("%-28s no frames\n", what);
    return;
  }
  const long over = std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms > 20.0; });
  std::sort(intervals.begin(), intervals.end());
  std::printf("%-28s %5zu frames: median %6.2f ms, p99 %6.2f ms, %ld over 20 ms\n", what, intervals.size(),
              intervals[intervals.size() / 2], intervals[std::min(intervals.size() - 1, intervals.size() * 99 / 100)],
              over);
}

int64_t NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Measure(const char* what, const fs::path& folder, const fs::path& probe, const char* program, int returns) {
  const fs::path times = folder / "frame-times.bin";
  fs::remove(folder / "mosk" / "quarvel.cfg");
  setenv("FRAME_PROBE_FILE", times.c_str(), 1);
  setenv("LD_PRELOAD", probe.c_str(), 1);
  int64_t from = 0;
  {
    ProgramRun run(folder.string(), {(folder / program).string()});
    unsetenv("LD_PRELOAD");  // not for xdotool
    Pause(3000);
    for (int key = 0; key < returns; ++key) {
      ProgramRun::PressKey("Return");
      Pause(1500);
    }
    from = NowMicros();
    Pause(MeasuredMs);
  }
  Report(what, ReadTimes(times), from);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pacing_bench PROGRAM_FOLDER\n");
    return 2;
  }
  ScratchFolder scratch;
  if (!scratch.Copy(argv[1])) return 1;
  const fs::path probe = BesideThisProgram("libframe_probe.so");
  Measure("trevolian, title screen:", scratch.Game(), probe, "trevolian", 0);
  // The launcher's Play, the title's one player, the episode screen, its first stage.
  Measure("quarvel, stage 1:", scratch.Game(), probe, "quarvel", 5);
  return 0;
}
