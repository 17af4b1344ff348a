// Replays stored inputs through a fuzz target without libFuzzer: each argument is a file, or a folder whose
// files are all fed in turn. A missing folder is skipped, so a target may have no crashers yet.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Feed(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  int fed = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path path(argv[i]);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) {
          Feed(entry.path());
          ++fed;
        }
      }
    } else if (std::filesystem::is_regular_file(path, error)) {
      Feed(path);
      ++fed;
    }
  }
  std::printf("replayed %d inputs\n", fed);
  return 0;
}
