// "--smoke" first on a benchmark's command line asks for one short round: enough to show that the
// benchmark still runs and prints its ratio, too short for its figures to mean anything.
#pragma once

#include <cstring>

// True when the first argument is "--smoke", which it then takes off the command line.
inline bool TakeSmokeFlag(int* argc, char*** argv) {
  if (*argc < 2 || std::strcmp((*argv)[1], "--smoke") != 0) return false;
  (*argv)[1] = (*argv)[0];
  --*argc;
  ++*argv;
  return true;
}
