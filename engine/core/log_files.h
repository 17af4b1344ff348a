// KLogFiles: the engine's four log files, open only in mode 1; the program's one instance is built with 2.
#pragma once
#include <stdint.h>
#include <stdio.h>

class KLogFiles {
 public:
  explicit KLogFiles(int32_t mode);
  ~KLogFiles();
  KLogFiles(const KLogFiles&) = delete;
  KLogFiles& operator=(const KLogFiles&) = delete;

 private:
  int32_t mode;
  FILE* infos = nullptr;
  FILE* errors = nullptr;
  FILE* fatals = nullptr;
  FILE* debug = nullptr;
};

// Built switched off before WinMain; nothing is ever written to it.
extern KLogFiles LogFiles;
