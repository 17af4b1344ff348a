// The process's peak resident memory, for tests that a forged size does not make a reader take memory.
#pragma once

#include <fstream>
#include <string>

// In kilobytes, from /proc (VmHWM); -1 where the system has no such file.
inline long PeakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmHWM:" && status >> value) return value;
  }
  return -1;
}
