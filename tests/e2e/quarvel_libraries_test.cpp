// quarvel imports its sound library and its picture loader: a copy of its program folder without one of
// them does not start at all (the system's loader refuses it before any window), however complete the
// rest of the folder is.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/program_run.h"

namespace fs = std::filesystem;

namespace {

class QuarvelLibrariesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(QuarvelLibrariesTest, WithoutTheLibraryTheProgramDoesNotStart) {
  ProgramRun run(ProgramRun::Edition::Classic);
  ASSERT_TRUE(fs::remove(run.Folder() / GetParam()));
  ASSERT_TRUE(run.Start(false));
  int code = 0;
  ASSERT_TRUE(run.WaitForExit(ExitDeadlineMs, &code)) << run.ErrorOutput();
  EXPECT_EQ(code, 127) << run.ErrorOutput();  // the loader's code for a program it could not load
  EXPECT_NE(run.ErrorOutput().find(GetParam()), std::string::npos) << run.ErrorOutput();
  EXPECT_FALSE(run.WaitForWindow(".", 0));
}

INSTANTIATE_TEST_SUITE_P(Libraries, QuarvelLibrariesTest, ::testing::Values("libbass.so", "libpngloader.so"),
                         [](const auto& info) {
                           const std::string file = info.param;  // "lib<name>.so"
                           return file.substr(3, file.find('.') - 3);
                         });

}  // namespace
