// Start-up and memory benchmark. Runs, in turn, trevolian and a bare SDL2 GL program (exec to the first
// title frame), then quarvel and a bare SDL2 surface program (exec to the launcher, Enter to the game
// window, and quarvel's peak memory once in stage 1 against the bare program's), watching the screen from
// outside; prints every run, the medians and the ratios. Run it on a desktop of its own, e.g.:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/modules/tests/bench/startup_bench/startup_bench build
// (the folder that holds both program folders, trevolian/ and quarvel/).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/bench/startup_bench/program_run.h"
#include "tests/bench/startup_bench/screen_watch.h"

namespace fs = std::filesystem;

namespace {

constexpr double StartDeadlineMs = 60000;
const char* const Pictures[] = {"pres", "sprites", "table1", "bg1"};  // what both editions show first

struct Figures {
  std::vector<double> title, launcher, game, peakMb;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::vector<std::string> BareCommand(const fs::path& bare, const fs::path& folder, const char* mode,
                                     const char* extension) {
  std::vector<std::string> command = {bare.string(), mode};
  for (const char* name : Pictures) command.push_back((folder / "gfx" / (std::string(name) + extension)).string());
  return command;
}

// Exec to the first drawn title frame; negative when none came.
double TimeToTitle(ScreenWatch& watch, const fs::path& folder, const std::vector<std::string>& command) {
  fs::remove(folder / "mosk" / "quarvel.cfg");
  const ScreenWatch::Look before = watch.Take();
  const double start = NowMs();
  ProgramRun run(folder.string(), command);
  const bool shown = run.Started() && watch.WaitForPicture(before, 0.5, start + StartDeadlineMs);
  const double elapsed = NowMs() - start;
  return shown ? elapsed : -1;
}

// Exec to the launcher, Enter to the game window; then, for quarvel, the keys into stage 1. False when a
// picture did not come or the peak memory could not be read.
bool TimeLauncherAndGame(ScreenWatch& watch, const fs::path& folder, const std::vector<std::string>& command,
                         bool playStageOne, Figures* figures) {
  fs::remove(folder / "mosk" / "quarvel.cfg");
  const ScreenWatch::Look before = watch.Take();
  const double start = NowMs();
  ProgramRun run(folder.string(), command);
  if (!run.Started() || !watch.WaitForPicture(before, 0.2, start + StartDeadlineMs)) return false;
  figures->launcher.push_back(NowMs() - start);
  Pause(300);  // the launcher fully drawn before its picture is kept
  const ScreenWatch::Look launcher = watch.Take();
  const double enter = NowMs();
  ProgramRun::PressKey("Return");
  if (!watch.WaitForPicture(launcher, 0.5, enter + StartDeadlineMs)) return false;
  figures->game.push_back(NowMs() - enter);
  // Title, one player, the episode screen, its first stage.
  for (int key = 0; playStageOne && key < 4; ++key) {
    Pause(1500);
    ProgramRun::PressKey("Return");
  }
  Pause(playStageOne ? 3000 : 1000);
  const double peakKilobytes = double(run.PeakKilobytes());
  figures->peakMb.push_back(peakKilobytes / 1024.0);
  return peakKilobytes > 0;
}

// The time to the title, kept; false when no title frame came.
bool KeepTimeToTitle(ScreenWatch& watch, const fs::path& folder, const std::vector<std::string>& command,
                     std::vector<double>* times) {
  const double time = TimeToTitle(watch, folder, command);
  if (time >= 0) times->push_back(time);
  return time >= 0;
}

void PrintRow(const char* what, const std::vector<double>& ours, const std::vector<double>& bare, const char* unit) {
  std::printf("%-34s", what);
  for (size_t i = 0; i < ours.size() && i < bare.size(); ++i)
    std::printf("  %7.1f / %6.1f = %4.2f", ours[i], bare[i], ours[i] / bare[i]);
  std::printf("   median %.1f / %.1f %s = %.2f\n", Median(ours), Median(bare), unit, Median(ours) / Median(bare));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_bench BUILD_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  ScreenWatch watch;
  if (!watch.Ready()) {
    std::fprintf(stderr, "startup_bench: no X display\n");
    return 1;
  }
  // Each edition runs from its own program folder; the bare programs draw the classic's pictures.
  ScratchFolder mainScratch, classicScratch;
  if (!mainScratch.Copy((fs::path(argv[1]) / "trevolian").c_str()) ||
      !classicScratch.Copy((fs::path(argv[1]) / "quarvel").c_str()))
    return 1;
  const fs::path& main = mainScratch.Game();
  const fs::path& classic = classicScratch.Game();
  const fs::path bare = BesideThisProgram("bare_sdl_program");

  Figures ours, theirs;
  for (int run = 0; run < runs; ++run) {
    const char* failed = nullptr;
    if (!KeepTimeToTitle(watch, main, {(main / "trevolian").string()}, &ours.title)) failed = "trevolian's title";
    Pause(300);
    if (!failed && !KeepTimeToTitle(watch, classic, BareCommand(bare, classic, "gl", ".bmp"), &theirs.title))
      failed = "the bare GL program's picture";
    Pause(300);
    if (!failed && !TimeLauncherAndGame(watch, classic, {(classic / "quarvel").string()}, true, &ours))
      failed = "quarvel's launcher, game window or memory figure";
    Pause(300);
    if (!failed && !TimeLauncherAndGame(watch, classic, BareCommand(bare, classic, "surface", ".png"), false, &theirs))
      failed = "the bare surface program's pictures or memory figure";
    Pause(300);
    // A run without its frame has no time: a ratio over it would be no figure at all.
    if (failed) {
      std::fprintf(stderr, "startup_bench: run %d: no figure for %s (deadline %.0f s)\n", run + 1, failed,
                   StartDeadlineMs / 1000);
      return 1;
    }
  }
  std::printf("%d runs of each, ours / bare SDL2 program\n", runs);
  PrintRow("trevolian exec to title frame:", ours.title, theirs.title, "ms");
  PrintRow("quarvel exec to launcher:", ours.launcher, theirs.launcher, "ms");
  PrintRow("quarvel Enter to game window:", ours.game, theirs.game, "ms");
  PrintRow("quarvel peak memory in stage 1:", ours.peakMb, theirs.peakMb, "MB");
  return 0;
}
