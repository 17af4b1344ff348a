// The shipped stage files in the game tests: a stage's name, the test suites' instance names, and
// copying a file of the compiled data into the test's data folder.
#pragma once

#include <filesystem>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "tests/support/recording_platform.h"

inline std::string StageName(int episode, int stage) {
  return "e" + std::to_string(episode) + "s" + std::to_string(stage);
}

// The name of a test instance over (episode, stage).
inline std::string StageInstanceName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  return StageName(std::get<0>(info.param), std::get<1>(info.param));
}

inline void CopyShippedFile(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path target = TestPlatform().DataFolder() / "mosk";
  fs::create_directories(target);
  fs::copy_file(fs::path(QUARVEL_DATA_DIR) / "mosk" / name, target / name, fs::copy_options::overwrite_existing);
}
