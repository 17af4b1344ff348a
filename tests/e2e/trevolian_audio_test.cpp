// End-to-end audio: trevolian started on the generated program folder writes its title tune through
// SDL's disk driver, so the sound path from the game's StartMusicTrack down to the device is heard.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "trevolian_run.h"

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

TEST(TrevolianAudioTest, TheTitleTuneReachesTheSoundDevice) {
  TrevolianRun run;
  const std::filesystem::path raw = run.Folder() / "audio.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);  // the program inherits these unless the run sets its own
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  ASSERT_TRUE(run.Start(false));
  TrevolianRun::Pause(4000);
  if (!std::filesystem::exists(raw)) GTEST_SKIP() << "the run chose another audio driver than SDL's disk driver";
  std::ifstream in(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), size_t(2 * 44100 * 4)) << "less than two seconds of audio were written";
  // The tune's first half-buffer is heard 0.74 s after the stream starts, which follows the loading.
  EXPECT_GT(Rms(bytes, double(bytes.size()) / (44100 * 4) - 1.0, double(bytes.size()) / (44100 * 4)), 300.0);
}

}  // namespace
