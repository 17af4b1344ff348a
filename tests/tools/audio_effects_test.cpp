// Reads back the built sound effects: each WAV as the classic's loader expects it, each Ogg
// decoded with vorbisfile as the main edition does; and the properties the game's use of
// them needs (clock length and loop seam, fuse length, instant attacks, short effects).
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string SfxDir = std::string(QUARVEL_DATA_DIR) + "/sfx/";
const char* const Names[] = {"or",          "explosion", "lost",     "victory",  "rebon_hero",
                             "teleport",    "meche",     "rebon_monstre", "bonus_point",
                             "bonus_vie",   "rollover",  "click",    "opendoor", "clock"};
const int Rate = 44100;

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// The PCM of a WAV written the way the classic needs: "fmt " first, 16-bit mono 44100 Hz.
std::vector<int16_t> ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
  std::vector<int16_t> pcm;
  EXPECT_GE(b.size(), 44u) << path;
  if (b.size() < 44) return pcm;
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(U32(b, 4), b.size() - 8);
  EXPECT_EQ(U16(b, 20), 1);  // PCM
  EXPECT_EQ(U16(b, 22), 1);
  EXPECT_EQ(U32(b, 24), uint32_t(Rate));
  EXPECT_EQ(U16(b, 34), 16);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  uint32_t size = U32(b, 40);
  EXPECT_GT(size, 0u);
  EXPECT_EQ(size + 44, b.size());
  for (size_t at = 44; at + 1 < b.size(); at += 2) pcm.push_back(int16_t(U16(b, at)));
  return pcm;
}

std::vector<int16_t> DecodeOgg(const std::string& path) {
  std::vector<int16_t> pcm;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) {
    ADD_FAILURE() << "not an Ogg Vorbis file: " << path;
    return pcm;
  }
  vorbis_info* info = ov_info(&file, -1);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->rate, Rate);
  char buffer[8192];
  int section = 0;
  long got;
  while ((got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    for (long i = 0; i + 1 < got; i += 2) pcm.push_back(int16_t(uint8_t(buffer[i]) | uint8_t(buffer[i + 1]) << 8));
  }
  ov_clear(&file);
  return pcm;
}

double Seconds(const std::vector<int16_t>& pcm) { return double(pcm.size()) / Rate; }

int Peak(const std::vector<int16_t>& pcm, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < to && i < pcm.size(); ++i) peak = std::max(peak, std::abs(int(pcm[i])));
  return peak;
}

TEST(SoundEffects, EveryWavAndOggHoldsTheSameSound) {
  for (const char* name : Names) {
    SCOPED_TRACE(name);
    std::vector<int16_t> wav = ReadWav(SfxDir + name + ".wav");
    std::vector<int16_t> ogg = DecodeOgg(SfxDir + name + ".ogg");
    ASSERT_FALSE(wav.empty());
    ASSERT_FALSE(ogg.empty());
    EXPECT_EQ(ogg.size(), wav.size());
    EXPECT_GT(Peak(wav, 0, wav.size()), 8000) << "too quiet";
    EXPECT_LT(Peak(ogg, 0, ogg.size()), 32767) << "clipped";
  }
}

TEST(SoundEffects, LengthsFitTheirUse) {
  for (const char* name : Names) {
    SCOPED_TRACE(name);
    double seconds = Seconds(ReadWav(SfxDir + name + ".wav"));
    std::string n = name;
    if (n == "clock") {
      EXPECT_NEAR(seconds, 10.0, 0.5);
    } else if (n == "meche") {
      EXPECT_GE(seconds, 1.4);  // the explosion cuts it after about 1.3 s
    } else {
      EXPECT_LE(seconds, 2.0);
    }
  }
}

TEST(SoundEffects, RestartedEffectsStartAtOnce) {
  // The game restarts these every frame; a quiet lead-in would leave them silent.
  for (const char* name : {"or", "teleport"}) {
    SCOPED_TRACE(name);
    std::vector<int16_t> pcm = ReadWav(SfxDir + name + ".wav");
    EXPECT_GT(Peak(pcm, 0, Rate / 200), 8000);
  }
}

TEST(SoundEffects, ClockLoopsWithoutASeam) {
  std::vector<int16_t> pcm = ReadWav(SfxDir + "clock.wav");
  ASSERT_GT(pcm.size(), size_t(Rate));
  // It ends in the quiet between two ticks and begins with a tick, half a second apart.
  EXPECT_LT(Peak(pcm, pcm.size() - Rate / 10, pcm.size()), 200);
  EXPECT_GT(Peak(pcm, 0, Rate / 100), 8000);
  EXPECT_LT(Peak(pcm, Rate / 10, Rate * 4 / 10), 200);
  EXPECT_GT(Peak(pcm, Rate / 2, Rate / 2 + Rate / 100), 8000);
}

}  // namespace
