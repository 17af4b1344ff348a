// Replays stored inputs through a fuzz target without libFuzzer. The first argument is the seeds folder,
// which must feed at least one input: a replay of nothing would pass while testing nothing. Each later
// argument is a file, or a folder whose files are all fed in turn, and may be missing, so a target may
// have no crashers yet.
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

// The inputs fed from path: its files when it is a folder, itself when it is a file, none when missing.
int FeedAll(const std::filesystem::path& path) {
  int fed = 0;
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
  return fed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <seeds folder> [crashers folder or file]...\n", argv[0]);
    return 2;
  }
  const int seeds = FeedAll(argv[1]);
  if (seeds == 0) {
    std::fprintf(stderr, "no seed input in %s: the replay tests nothing\n", argv[1]);
    return 1;
  }
  int fed = seeds;
  for (int i = 2; i < argc; ++i) fed += FeedAll(argv[i]);
  std::printf("replayed %d inputs\n", fed);
  return 0;
}
