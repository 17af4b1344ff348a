// Where the sound tests find the main edition's built data.
#pragma once
#include <cstdlib>
#include <filesystem>

// The main edition's program folder: <build>/trevolian, beside <build>/modules/tests/engine/.
inline std::filesystem::path GameFolder() {
  if (const char* set = std::getenv("QUARVEL_GAME_DIR")) return set;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path().parent_path() /
         "trevolian";
}
