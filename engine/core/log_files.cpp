// The log-file object and its switched-off instance.
#include "engine/core/log_files.h"

#include <windows.h>
#include <crt_win.h>

#include <initializer_list>

KLogFiles LogFiles(2);

KLogFiles::KLogFiles(int32_t mode) : mode(mode) {
  // Any mode other than 1 returns here and leaves all four file members null.
  if (mode != 1) return;
  infos = CrtFopen("infos.log", "wt");
  errors = CrtFopen("errors.log", "wt");
  fatals = CrtFopen("fatals.log", "wt");
  debug = CrtFopen("debug.log", "wt");
}

KLogFiles::~KLogFiles() {
  // This is the same mode test as the constructor, so only an instance built with mode 1 closes
  // anything.
  if (mode != 1) return;
  for (FILE* f : {infos, errors, fatals, debug}) {
    if (f) fclose(f);
  }
}
