// A file of the compiled data (a stage, the time table) copied into the game test's data folder, as
// the stage load reads it.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/recording_platform.h"

inline void CopyShippedFile(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path target = TestPlatform().DataFolder() / "mosk";
  fs::create_directories(target);
  fs::copy_file(fs::path(QUARVEL_DATA_DIR) / "mosk" / name, target / name, fs::copy_options::overwrite_existing);
}
