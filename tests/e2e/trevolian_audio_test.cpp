// End-to-end audio: trevolian started on the generated program folder writes its title tune through
// SDL's disk driver, so the sound path from the game's StartMusicTrack down to the device is heard.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/e2e/program_run.h"

namespace {

// Root mean square of the interleaved 16-bit samples in [fromSecond, toSecond) of a 44100 Hz stereo file.
double Rms(const std::vector<char>& bytes, double fromSecond, double toSecond) {
  size_t from = size_t(fromSecond * 44100) * 4, to = std::min(bytes.size(), size_t(toSecond * 44100) * 4);
  double sum = 0;
  size_t count = 0;
  for (size_t i = from; i + 1 < to; i += 2, ++count) {
    int16_t s = int16_t(uint16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8)));
    sum += double(s) * s;
  }
  return count ? std::sqrt(sum / double(count)) : 0.0;
}

std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(TrevolianAudioTest, TheTitleTuneReachesTheSoundDevice) {
  ProgramRun run;
  const std::filesystem::path raw = run.Folder() / "audio.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);  // the program inherits these unless the run sets its own
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  ASSERT_TRUE(run.Start(false));
  // The disk driver writes the file once the device opens; the title comes after that.
  ASSERT_FALSE(run.WaitForTitle().Empty());
  if (!std::filesystem::exists(raw)) GTEST_SKIP() << "the run chose another audio driver than SDL's disk driver";
  // The tune's first half-buffer is heard 0.74 s after the stream starts, which follows the loading:
  // some second of the written sound is loud.
  double loudest = 0;
  const bool heard = WaitUntil(
      [&] {
        const std::vector<char> bytes = FileBytes(raw);
        const double seconds = double(bytes.size()) / (44100 * 4);
        for (double from = 0; from + 1.0 <= seconds; from += 0.5) loudest = std::max(loudest, Rms(bytes, from, from + 1.0));
        return loudest > 300.0;
      },
      StartUpDeadlineMs);
  EXPECT_TRUE(heard) << "the loudest second of the written sound has RMS " << loudest;
}

}  // namespace
