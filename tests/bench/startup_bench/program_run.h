// One run of a program under the benchmark: started in its folder, sent keys with xdotool, its peak memory
// read from /proc, and ended; and the scratch copy of the program folder the runs use.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class ProgramRun {
 public:
  ProgramRun(const std::string& folder, const std::vector<std::string>& command);
  ~ProgramRun();  // ends the program if it still runs
  bool Started() const { return pid > 0; }
  bool Running();
  long PeakKilobytes() const;  // the largest resident set so far, 0 when unknown
  static void PressKey(const char* key);

 private:
  pid_t pid = -1;
  bool ended = false;  // reaped: the pid may belong to another process by now
};

// A copy of the program folder under /tmp, removed at the end, so the settings each run starts without
// are not the user's.
class ScratchFolder {
 public:
  ~ScratchFolder();
  bool Copy(const char* programFolder);  // says why on stderr when it fails
  const std::filesystem::path& Game() const { return game; }

 private:
  std::filesystem::path root, game;
};

// A file beside the benchmark's own program.
std::filesystem::path BesideThisProgram(const char* name);
