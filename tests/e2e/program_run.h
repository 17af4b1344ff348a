// One run of a real program for an end-to-end test: a private copy of its program folder, a virtual
// desktop of its own (optionally with a window manager), real key events, and the program's exit.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/program_frames.h"

constexpr Area TitleTopArea = {0, 0, 800, 240};    // above the score table and the menu cursor
constexpr Area EpisodeTopArea = {0, 0, 800, 230};  // above the progress bars and the cursor

// Generous deadlines: CI may run the suite on a loaded two-core machine.
constexpr int StartUpDeadlineMs = 60000;
constexpr int ExitDeadlineMs = 30000;
constexpr int HelperDeadlineMs = 30000;  // xdotool, xwd and the like end in moments; a hung one is ended

class ProgramRun {
 public:
  enum class Edition { Main, Classic };

  // Copies the edition's program folder as the build laid it out into a fresh folder under parent
  // (a temporary one when empty), without files an earlier run wrote.
  explicit ProgramRun(Edition edition = Edition::Main, const std::filesystem::path& parent = {});
  // Ends whatever still runs and removes the folder (unless it lies under a given parent).
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  // An environment variable the program starts with (call before Start).
  void SetEnvironment(const std::string& name, const std::string& value);

  // Start(true) starts our stand-in window manager (tests/e2e/stand_in_window_manager.cpp) with these
  // arguments instead of openbox (call before Start).
  void UseStandInWindowManager(const std::vector<std::string>& arguments);

  // Starts the desktop and the program in its folder. With a window manager the program has a desktop
  // like a player's; without one the layer writes message boxes to the program's error output.
  bool Start(bool windowManager);

  // Holds the keys (xdotool names) down together for holdMs, then lets them go in reverse order.
  void Press(const std::string& keys, int holdMs = 150);
  // Holds the keys down until a picture shows what they lead to, then lets them go, and returns that
  // picture (empty on time-out): a program that reads its keys once a frame misses a short press while
  // it is slow. A press lost before the program could take it is made again every few seconds.
  Frame PressUntil(const std::string& keys, const std::function<bool(const Frame&)>& shows,
                   int timeoutMs = StartUpDeadlineMs);
  // The same until the screen whose area shows the edition's picture of that name.
  Frame PressUntilScreen(const std::string& keys, const std::string& picture, Area area,
                         int timeoutMs = StartUpDeadlineMs);
  // Asks the window manager to close the program's window (Alt+F4) until the program has ended, and
  // gives its exit code; false when it did not end within ExitDeadlineMs.
  bool CloseThroughWindowManager(int* exitCode);

  // True once a window whose name matches the pattern (xdotool's regular expression) is shown.
  bool WaitForWindow(const std::string& namePattern, int timeoutMs = StartUpDeadlineMs);
  // The same once such a window is made, shown or not.
  bool WaitForWindowMade(const std::string& namePattern, int timeoutMs = StartUpDeadlineMs);
  // The classic's launcher answered with Enter (play) once it has the keyboard: true once it has given
  // way to the game window.
  bool AnswerLauncherWithEnter();

  // Left Shift with F12 (or another key) and the next "screenshot%d.tga" it writes, once the program
  // has presented a frame after the keys went up; empty when it wrote none within tens of seconds or
  // did not go on. The keys go down once it presents frames: before its window is up they would be lost.
  Frame Screenshot(const std::string& key = "F12");
  // The whole desktop as the X server shows it; empty when it could not be read.
  Frame CaptureDesktop();

  // Takes pictures (screenshots of the main edition, the desktop of the classic) until one shows what
  // `shows` looks for, and returns it; empty on time-out.
  Frame WaitForFrame(const std::function<bool(const Frame&)>& shows, int timeoutMs = StartUpDeadlineMs);
  // A screen whose area shows the edition's picture of that name (all but 1 % of its pixels).
  Frame WaitForScreen(const std::string& picture, Area area, int timeoutMs = StartUpDeadlineMs);
  // The title screen: its top is the title picture.
  Frame WaitForTitle(int timeoutMs = StartUpDeadlineMs);

  // Waits for the program to end; false on time-out. exitCode gets its code (-1 when killed by a signal).
  bool WaitForExit(int timeoutMs, int* exitCode);
  bool Running();
  void SendSignal(int signal);

  // The frames the program has presented so far (OpenGL swaps and window-surface updates).
  int PresentedFrames() const;

  // What the program wrote to its error output so far.
  std::string ErrorOutput() const;

  // The picture the edition reads from its program folder (main: as packed into data.dat).
  Frame Picture(const std::string& name) const;

 private:
  // Says on the error output how the program ended and what it wrote, for a wait cut short by its end.
  void ReportEarlyEnd();
  // The program (in its folder, its presents logged) or a helper of the desktop.
  pid_t Spawn(const char* const* argv, bool program, const char* errorFile);
  // Runs a helper to its end and gives its exit code; -1 when it failed or was ended at the deadline.
  int RunToEnd(const char* const* argv, int timeoutMs = HelperDeadlineMs);
  bool WaitForWindowManager();
  bool StartStandInWindowManager();
  // True once the window whose name matches the pattern has the keyboard focus.
  bool WaitForKeyboardFocus(const std::string& namePattern, int timeoutMs);
  void KeysDown(const std::vector<std::string>& names);
  void KeysUp(const std::vector<std::string>& names);
  void Stop(pid_t& pid);

  Edition edition_;
  std::filesystem::path folder_;
  bool ownsFolder_ = true;
  std::vector<std::pair<std::string, std::string>> environment_;
  std::vector<std::string> standInArguments_;
  std::string display_;
  pid_t xserver_ = -1, windowManager_ = -1, program_ = -1;
  bool windowManagerRuns_ = false;
  int screenshots_ = 0, captures_ = 0;
};

// True when the folder's settings file is in its stored (scrambled) form, as a program leaves it.
bool HoldsStoredSettings(const std::filesystem::path& programFolder);

// Polls until the condition holds; false once timeoutMs have passed without it.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);
// The next line another process writes to the descriptor, without its end; empty on time-out or end.
std::string ReadLineWithin(int fd, int timeoutMs);
