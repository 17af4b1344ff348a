// One run of the real trevolian for an end-to-end test: a private copy of the program folder, a virtual
// desktop of its own (optionally with a window manager), real key events, and the program's exit.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "program_frames.h"

class TrevolianRun {
 public:
  // Copies the built program folder into a fresh temporary folder, without files an earlier run wrote.
  TrevolianRun();
  // Ends whatever still runs and removes the folder.
  ~TrevolianRun();
  TrevolianRun(const TrevolianRun&) = delete;
  TrevolianRun& operator=(const TrevolianRun&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  // An environment variable the program starts with (call before Start).
  void SetEnvironment(const std::string& name, const std::string& value);

  // Starts the desktop and the program in its folder (trevolian, or another program of the folder such
  // as quarvel). With a window manager the program has a desktop like a player's; without one the layer
  // writes message boxes to the program's error output.
  bool Start(bool windowManager, const std::string& programName = "trevolian");

  // Waits until a window whose title matches the pattern (xdotool's) is on the desktop; false on time-out.
  bool WaitForWindow(const std::string& titlePattern, int timeoutMs);

  // Holds the keys (xdotool names) down together for holdMs, then lets them go in reverse order.
  void Press(const std::string& keys, int holdMs = 150);
  static void Pause(int ms);

  // Left Shift with F12 (or another key) and the next "screenshot%d.tga" it writes; empty on time-out.
  Frame Screenshot(const std::string& key = "F12");

  // Waits for the program to end; false on time-out. exitCode gets its code (-1 when killed by a signal).
  bool WaitForExit(int timeoutMs, int* exitCode);
  bool Running();

  // What the program wrote to its error output so far.
  std::string ErrorOutput() const;

  // Milliseconds between the program's start and now.
  long ElapsedMs() const;

 private:
  pid_t Spawn(const char* const* argv, bool inFolder, const char* errorFile);
  void Stop(pid_t& pid);

  std::filesystem::path folder_;
  std::vector<std::pair<std::string, std::string>> environment_;
  std::string display_;
  pid_t xserver_ = -1, windowManager_ = -1, program_ = -1;
  int screenshots_ = 0;
  long startedAtMs_ = 0;
};
