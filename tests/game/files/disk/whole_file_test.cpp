// A whole file rewritten in place, where no temporary file can be made beside it: it holds exactly the
// new bytes afterwards, whether they are fewer or more than the old ones.
#include <filesystem>
#include <string>

#include "game/files/disk/whole_file.h"
#include "tests/support/game_test.h"

namespace {

namespace fs = std::filesystem;

using WholeFileTest = GameTest;

TEST_F(WholeFileTest, AFileRewrittenInPlaceHoldsExactlyTheNewBytes) {
  const std::string old = "the old bytes of the file";
  const fs::path file = platform.DataFolder() / "saved.txt";
  // A folder in the temporary file's place: no temporary file can be made, even by root.
  fs::create_directories(file.string() + ".tmp");
  for (const std::string& now : {std::string("fewer"), old + " and more after them", std::string()}) {
    WriteDataFile("saved.txt", old);
    EXPECT_TRUE(ReplaceWholeFile(file.string().c_str(), now.data(), now.size())) << now;
    EXPECT_EQ(ReadDataFile("saved.txt").value_or("(missing)"), now);
  }
}

}  // namespace
