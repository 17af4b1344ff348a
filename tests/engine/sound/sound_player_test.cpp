// KSoundPlayer's samples over the real layer: the volume and pan tables, voices in turn, refused files,
// lost buffers and failed locks, and what SDL's disk driver writes when an effect plays at two volumes or is
// replayed.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sound/sound_player.h"
#include "platform/testing/sound_hooks.h"
#include "tests/engine/sound/game_folder.h"

namespace {

namespace fs = std::filesystem;

void PutLittle(std::string* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(char((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV; dataSize overrides the declared size of the data chunk.
std::string WavFile(const std::vector<int16_t>& samples, int rate, long dataSize = -1) {
  uint32_t bytes = uint32_t(samples.size() * 2);
  std::string out = "RIFF";
  PutLittle(&out, 36 + bytes, 4);
  out += "WAVEfmt ";
  PutLittle(&out, 16, 4);
  PutLittle(&out, 1, 2);
  PutLittle(&out, 1, 2);
  PutLittle(&out, uint32_t(rate), 4);
  PutLittle(&out, uint32_t(rate) * 2, 4);
  PutLittle(&out, 2, 2);
  PutLittle(&out, 16, 2);
  out += "data";
  PutLittle(&out, dataSize >= 0 ? uint32_t(dataSize) : bytes, 4);
  for (int16_t s : samples) PutLittle(&out, uint16_t(s), 2);
  return out;
}

std::vector<int16_t> SquareWave(int frames, int amplitude) {
  std::vector<int16_t> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[size_t(i)] = int16_t((i / 50) % 2 ? -amplitude : amplitude);
  return samples;
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("quarvel_sound_" + std::to_string(getpid()));
    fs::create_directories(folder);
    test_hooks::WriteSoundToFile((folder / "out.raw").string());
  }
  void TearDown() override {
    test_hooks::ResetSoundHooks();
    fs::remove_all(folder);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Plays the effect as the game does, at each volume followed by its pause; returns what the device
  // wrote once the last player is gone.
  std::vector<int16_t> Record(const std::string& path, const std::vector<std::pair<int, int>>& plays) {
    std::string raw = (folder / ("take" + std::to_string(takes++) + ".raw")).string();
    test_hooks::WriteSoundToFile(raw);
    {
      KSoundPlayer player;
      EXPECT_TRUE(player.LoadSample(path.c_str(), 100, false, 1));
      for (const auto& play : plays) {
        player.StopSample();
        player.SetVolume(play.first);
        player.PlaySample();
        // Each play lasts for that much written sound: the device writes in real time, later on a
        // loaded machine.
        const size_t until = test_hooks::ReadWrittenSound(raw).size() + size_t(play.second) * 44100 / 1000 * 2;
        for (int tries = 0; tries < 1200 && test_hooks::ReadWrittenSound(raw).size() < until; ++tries) Sleep(20);
      }
    }
    return test_hooks::ReadWrittenSound(raw);
  }

  fs::path folder;
  int takes = 0;
};

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

TEST(SoundTablesTest, HoldTheTellingValues) {
  BuildVolumeTables();
  const int volumes[][2] = {{0, -10000}, {1, -5523}, {10, -2761}, {25, -1662}, {50, -831},
                            {80, -267},  {90, -126}, {92, -100},  {99, -12},   {100, 0}};
  for (auto& v : volumes) EXPECT_EQ(VolumeTable[v[0]], v[1]) << "volume " << v[0];
  const int pans[][2] = {{0, -10000}, {1, -10000}, {2, -8496}, {10, -5000}, {50, -1505}, {90, -228},
                         {99, -21},   {100, 0},    {150, 1505}, {200, 10000}};
  for (auto& p : pans) EXPECT_EQ(PanTable[p[0]], p[1]) << "index " << p[0];
}

TEST_F(SoundPlayerTest, VoicesAreClampedAndPlayedInTurn) {
  std::string path = Write("square.wav", WavFile(SquareWave(4410, 8000), 44100));
  KSoundPlayer player;
  ASSERT_TRUE(player.LoadSample(path.c_str(), 100, false, 0));
  EXPECT_EQ(player.GetVoiceCount(), 1);
  ASSERT_TRUE(player.LoadSample(path.c_str(), 100, false, 12));
  EXPECT_EQ(player.GetVoiceCount(), 9);
  ASSERT_TRUE(player.LoadSample(path.c_str(), 100, false, 3));
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) {
    player.PlaySample();
    order.push_back(player.GetCurrentVoice());
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(SoundPlayerTest, VolumeAndPanReachEveryVoice) {
  std::string path = Write("square.wav", WavFile(SquareWave(441, 8000), 44100));
  KSoundPlayer player;
  ASSERT_TRUE(player.LoadSample(path.c_str(), 100, false, 2));
  const int cases[][3] = {{150, 100, 0}, {-5, 0, -10000}, {50, 50, -831}};
  for (auto& c : cases) {
    player.SetVolume(c[0]);
    EXPECT_EQ(player.GetVolume(), c[1]);
    for (int voice = 0; voice < 2; ++voice) {
      LONG set = 1;
      player.GetVoice(voice)->GetVolume(&set);
      EXPECT_EQ(set, c[2]) << "volume " << c[0] << ", voice " << voice;
    }
  }
  for (int pan : {0, -100}) {
    player.SetPan(pan);
    LONG set = 1;
    player.GetVoice(1)->GetPan(&set);
    EXPECT_EQ(set, PanTable[pan + 100]);
  }
}

TEST_F(SoundPlayerTest, DamagedOrMissingFilesLeaveAnEmptyPlayer) {
  std::string good = WavFile(SquareWave(441, 8000), 44100);
  std::string fmtAfterData = good;
  std::swap_ranges(fmtAfterData.begin() + 12, fmtAfterData.begin() + 16, fmtAfterData.begin() + 36);
  const std::pair<const char*, std::string> files[] = {
      {"zero_data.wav", WavFile(SquareWave(441, 8000), 44100, 0)},
      {"data_past_end.wav", WavFile(SquareWave(441, 8000), 44100, 100000)},
      {"huge_data.wav", WavFile(SquareWave(441, 8000), 44100, 0xFFFFFFF0)},
      {"no_data.wav", good.substr(0, 36)},
      {"fmt_after_data.wav", fmtAfterData},
      {"truncated.wav", good.substr(0, 40)},
      {"empty.wav", ""},
      {"text.ogg", "this is not an Ogg Vorbis stream at all"},
      {"riff.ogg", good},
  };
  KSoundPlayer player;
  for (const auto& file : files) {
    std::string path = Write(file.first, file.second);
    EXPECT_FALSE(player.LoadSample(path.c_str(), 100, false, 2)) << file.first;
    EXPECT_EQ(player.GetVoice(0), nullptr) << file.first;
    player.PlaySample();  // an empty player ignores plays
  }
  EXPECT_FALSE(player.LoadSample((folder / "missing.wav").c_str(), 100, false, 1));
}

// The longest of the game's effects decodes to several times the decoder's step: every sample of it, as
// vorbisfile gives them, is in the voice, and nothing more.
TEST_F(SoundPlayerTest, AnOggEffectHoldsEverySampleItDecodesTo) {
  const fs::path path = GameFolder() / "sfx" / "clock.ogg";
  if (!fs::exists(path)) GTEST_SKIP() << "the effects are not built: " << path;
  std::vector<char> expected;
  OggVorbis_File vf;
  ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0);
  char chunk[4096];
  int section = 0;
  for (long got; (got = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &section)) > 0;)
    expected.insert(expected.end(), chunk, chunk + got);
  ov_clear(&vf);
  ASSERT_GT(expected.size(), 4u * 65536) << "a sample shorter than the steps it grows by";
  KSoundPlayer player;
  ASSERT_TRUE(player.LoadSample(path.c_str(), 100, false, 2));
  for (int voice = 0; voice < 2; ++voice) {
    void *p1, *p2;
    DWORD n1, n2;
    ASSERT_EQ(player.GetVoice(voice)->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER), DS_OK);
    EXPECT_EQ(n1, expected.size()) << "voice " << voice;
    EXPECT_TRUE(n1 == expected.size() && std::memcmp(p1, expected.data(), n1) == 0) << "voice " << voice;
    player.GetVoice(voice)->Unlock(p1, n1, p2, n2);
  }
}

TEST_F(SoundPlayerTest, WithoutDirectSoundEveryLoadFails) {
  test_hooks::FailDirectSoundCreate(true);
  std::string path = Write("square.wav", WavFile(SquareWave(441, 8000), 44100));
  KSoundPlayer player;
  EXPECT_FALSE(player.LoadSample(path.c_str(), 100, false, 1));
  player.PlaySample();
  player.SetVolume(50);
  test_hooks::FailDirectSoundCreate(false);
  KSoundPlayer later;  // the set-up is tried again by the next player
  EXPECT_TRUE(later.LoadSample(path.c_str(), 100, false, 1));
}

TEST_F(SoundPlayerTest, ALostBufferIsRestoredAndThatPlayDropped) {
  std::string path = Write("square.wav", WavFile(SquareWave(44100, 8000), 44100));
  KSoundPlayer player;
  ASSERT_TRUE(player.LoadSample(path.c_str(), 100, false, 1));
  test_hooks::LoseAllSoundBuffers();
  player.PlaySample();
  DWORD status = 0;
  player.GetVoice(0)->GetStatus(&status);
  EXPECT_EQ(status, 0u);  // restored, not playing
  player.PlaySample();
  player.GetVoice(0)->GetStatus(&status);
  EXPECT_EQ(status, DWORD(DSBSTATUS_PLAYING));
}

TEST_F(SoundPlayerTest, AVoiceThatCannotBeLockedEmptiesThePlayer) {
  std::string path = Write("square.wav", WavFile(SquareWave(4410, 8000), 44100));
  KSoundPlayer player;
  // Loading: the new buffer's clearing lock fails quietly, then the copy's lock fails the load.
  test_hooks::FailNextSoundLocks(2);
  EXPECT_FALSE(player.LoadSample(path.c_str(), 100, false, 2));
  EXPECT_EQ(player.GetVoice(0), nullptr);
  // Restoring a lost buffer.
  ASSERT_TRUE(player.LoadSample(path.c_str(), 100, false, 1));
  test_hooks::LoseAllSoundBuffers();
  test_hooks::FailNextSoundLocks(1);
  player.PlaySample();
  EXPECT_EQ(player.GetVoice(0), nullptr);
  player.PlaySample();  // an empty player ignores plays
  EXPECT_TRUE(player.LoadSample(path.c_str(), 100, false, 1));
}

TEST_F(SoundPlayerTest, HalfVolumeIsTheTableAttenuationInTheWrittenSound) {
  std::string path = Write("square.wav", WavFile(SquareWave(8820, 16000), 44100));
  int full = Peak(Record(path, {{100, 400}}));
  int half = Peak(Record(path, {{50, 400}}));
  ASSERT_NEAR(full, 16000, 2);
  EXPECT_NEAR(double(half) / full, std::pow(10.0, -831.0 / 2000.0), 0.005);
}

TEST_F(SoundPlayerTest, AReplayedEffectStartsAgainFromItsBeginning) {
  // A one-second rising ramp: a restart shows as the level falling back to the start.
  std::vector<int16_t> ramp(44100);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = int16_t(i * 30000 / ramp.size());
  std::string path = Write("ramp.wav", WavFile(ramp, 44100));
  std::vector<int16_t> once = Record(path, {{100, 1200}});
  std::vector<int16_t> twice = Record(path, {{100, 400}, {100, 1200}});
  auto drops = [](const std::vector<int16_t>& samples) {
    int count = 0;
    for (size_t i = 2; i < samples.size(); i += 2) count += samples[i - 2] - samples[i] > 5000;
    return count;
  };
  EXPECT_EQ(drops(once), 1);   // only the end of the ramp
  EXPECT_EQ(drops(twice), 2);  // the restart at about 12000, then the end
  EXPECT_GT(Peak(twice), 25000);
}

}  // namespace
