// One run of a program under the benchmark: started in its folder, sent keys with xdotool, its peak memory
// read from /proc, and ended.
#pragma once
#include <sys/types.h>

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
