// KSoundPlayer's module stream over the real layer and SDL's disk driver: our music module at each tune's
// order, a tiny module of our own that loops or ends, stopping within one event wait, refused files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sound/sound_player.h"
#include "tests/engine/sound/game_folder.h"
#include "platform/testing/sound_hooks.h"

namespace {

namespace fs = std::filesystem;

constexpr int Rate = 44100;
// Every wait of the stream: the device writes in real time, later on a loaded machine.
constexpr auto StreamDeadline = std::chrono::seconds(60);

// "Z:\a\b": the form in which the game hands paths to the engine.
std::string WindowsPath(const fs::path& path) {
  std::string text = "Z:" + path.string();
  for (char& c : text) c = c == '/' ? '\\' : c;
  return text;
}

// A four-channel MOD of one order whose pattern plays a looped square-wave note for two rows, then
// breaks to the (missing) next order: the song ends after a quarter of a second.
std::string TinyModule() {
  std::string out(20, '\0');
  for (int s = 0; s < 31; ++s) {
    std::string header(30, '\0');
    if (s == 0) {
      header[22] = 0, header[23] = 32;  // 32 words
      header[25] = 64;                  // volume
      header[28] = 0, header[29] = 32;  // the whole sample loops
    } else {
      header[29] = 1;
    }
    out += header;
  }
  out += char(1);
  out += char(127);
  out += std::string(128, '\0');
  out += "M.K.";
  std::string pattern(64 * 4 * 4, '\0');
  pattern[0] = 0x01, pattern[1] = char(0xAC), pattern[2] = 0x10;  // sample 1 at period 428
  pattern[16 + 2] = 0x0D;                                         // row 1: pattern break
  out += pattern;
  for (int i = 0; i < 64; ++i) out += char(i < 32 ? 100 : -100);
  return out;
}

// An XM whose song lasts for days: 256 orders of one 256-row pattern at the slowest speed, each row held
// 16 times by a pattern delay and the pattern looped 16 times. A loader that runs through the whole
// song before playing would keep its caller for hours.
std::string EndlessSongXm() {
  constexpr int Channels = 32, Rows = 256;
  std::string pattern;
  for (int row = 0; row < Rows; ++row) {
    pattern += "\x98\x0e\xef";                                        // EEF: the row plays 16 times
    pattern += row == 0 ? "\x98\x0e\x60" : row == Rows - 1 ? "\x98\x0e\x6f" : "\x80";  // E60 ... E6F
    pattern += std::string(Channels - 2, '\x80');
  }
  auto word = [](unsigned v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
  auto dword = [&](unsigned v) { return word(v & 0xFFFF) + word(v >> 16); };
  std::string out = "Extended Module: " + std::string(20, '\0') + "\x1a" + std::string(20, '\0') + word(0x104);
  out += dword(20 + 256) + word(256) + word(0) + word(Channels) + word(1) + word(0) + word(1) + word(31) + word(32);
  out += std::string(256, '\0');  // every order plays pattern 0
  out += dword(9) + '\0' + word(Rows) + word(unsigned(pattern.size())) + pattern;
  return out;
}

double Rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
  double sum = 0;
  to = std::min(to, samples.size());
  for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Sample index (interleaved stereo) of a time in seconds after the device opened.
size_t At(double seconds) { return size_t(seconds * Rate) * 2; }

class SoundStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("quarvel_stream_" + std::to_string(getpid()));
    fs::create_directories(folder);
    raw = (folder / "out.raw").string();
    test_hooks::WriteSoundToFile(raw);
    tiny = (folder / "tiny.mod").string();
    std::ofstream(tiny, std::ios::binary) << TinyModule();
  }
  void TearDown() override { fs::remove_all(folder); }

  // Waits until the device has written that much sound.
  void WaitForWrittenSound(double seconds) { WaitForSamples(At(seconds)); }
  // Waits until the device has written that much more sound than it has now.
  void WaitForMoreSound(double seconds) { WaitForSamples(test_hooks::ReadWrittenSound(raw).size() + At(seconds)); }
  void WaitForSamples(size_t samples) {
    const auto deadline = std::chrono::steady_clock::now() + StreamDeadline;
    while (test_hooks::ReadWrittenSound(raw).size() < samples && std::chrono::steady_clock::now() < deadline)
      Sleep(50);
  }

  // The game's start of a tune: stop, volume 0, play, restart at the order, volume.
  static void StartTune(KSoundPlayer& player, bool loop, int order) {
    player.StopModule();
    player.SetVolume(0);
    player.PlayStream(loop);
    player.RestartModule(order);
    player.SetVolume(100);
  }

  fs::path folder;
  std::string raw;
  std::string tiny;
};

TEST_F(SoundStreamTest, EachTuneOfOurModuleSoundsFromItsOrder) {
  fs::path module = GameFolder() / "music" / "quarvel.xm";
  if (!fs::exists(module)) GTEST_SKIP() << "the music module is not built: " << module;
  for (int order : {0, 31, 52, 80}) {
    SCOPED_TRACE("order " + std::to_string(order));
    test_hooks::WriteSoundToFile(raw);
    {
      KSoundPlayer player;
      ASSERT_TRUE(player.LoadModule(WindowsPath(module).c_str()));
      StartTune(player, true, order);
      WaitForWrittenSound(1.5);
      EXPECT_FALSE(player.StreamEnded());
    }
    std::vector<int16_t> out = test_hooks::ReadWrittenSound(raw);
    // The first rendered half is heard once the silent second half has played (0.74 s).
    EXPECT_LT(Rms(out, 0, At(0.6)), 1.0);
    EXPECT_GT(Rms(out, At(0.8), At(1.4)), 300.0);
  }
}

TEST_F(SoundStreamTest, ALoopingStreamGoesOnPastTheEndOfItsModule) {
  {
    KSoundPlayer player;
    ASSERT_TRUE(player.LoadModule(tiny.c_str()));
    StartTune(player, true, 0);
    WaitForWrittenSound(2.2);  // the module ends and starts again about eight times
    EXPECT_FALSE(player.StreamEnded());
  }
  std::vector<int16_t> out = test_hooks::ReadWrittenSound(raw);
  EXPECT_GT(Rms(out, At(0.8), At(1.4)), 300.0);
  EXPECT_GT(Rms(out, At(1.6), At(2.1)), 300.0);
}

TEST_F(SoundStreamTest, ANonLoopingStreamStopsAtTheEndOfItsModule) {
  {
    KSoundPlayer player;
    ASSERT_TRUE(player.LoadModule(tiny.c_str()));
    player.SetVolume(100);
    player.PlayStream(false);  // a restart would drop the end-of-module callback with its renderer
    const auto deadline = std::chrono::steady_clock::now() + StreamDeadline;
    while (!player.StreamEnded() && std::chrono::steady_clock::now() < deadline) Sleep(10);
    EXPECT_TRUE(player.StreamEnded());
    DWORD status = 1;
    while (player.GetVoice(0)->GetStatus(&status) == DS_OK && status != 0 &&
           std::chrono::steady_clock::now() < deadline)
      Sleep(10);
    EXPECT_EQ(status, 0u);  // the buffer was stopped by the thread itself
    WaitForMoreSound(0.3);  // what the device writes after the stop
  }
  std::vector<int16_t> out = test_hooks::ReadWrittenSound(raw);
  EXPECT_LT(Rms(out, out.size() - At(0.25), out.size()), 1.0);
}

TEST_F(SoundStreamTest, StoppingEndsTheThreadWithinOneEventWait) {
  KSoundPlayer player;
  ASSERT_TRUE(player.LoadModule(tiny.c_str()));
  KSoundPlayer second;  // a second stream at the same time, on events of its own
  ASSERT_TRUE(second.LoadModule(tiny.c_str()));
  StartTune(player, true, 0);
  StartTune(second, true, 0);
  WaitForWrittenSound(0.9);  // both threads well into their event waits
  EXPECT_TRUE(player.HasStreamThread());
  auto start = std::chrono::steady_clock::now();
  player.StopModule();
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A stopped buffer signals no more events: a thread that waited on them without a time-out would
  // never end. Two 50 ms waits and a refill, with room for a loaded machine.
  EXPECT_LT(took, 5.0);
  EXPECT_FALSE(player.HasStreamThread());
  EXPECT_TRUE(player.StreamEnded());
  EXPECT_FALSE(second.StreamEnded());
  EXPECT_TRUE(second.HasStreamThread());
  StartTune(player, true, 0);  // a stopped stream plays again
  EXPECT_TRUE(player.HasStreamThread());
}

TEST_F(SoundStreamTest, AMachineWithoutSoundLoadsTheModuleWithoutHarm) {
  test_hooks::FailDirectSoundCreate(true);  // no sound device: the player is never set up
  KSoundPlayer player;
  player.LoadModule(tiny.c_str());
  StartTune(player, true, 0);
  EXPECT_FALSE(player.HasStreamThread());
  test_hooks::FailDirectSoundCreate(false);
}

TEST_F(SoundStreamTest, ASongThatLastsForDaysLoadsAndPlaysAtOnce) {
  const std::string path = (folder / "endless.xm").string();
  std::ofstream(path, std::ios::binary) << EndlessSongXm();
  KSoundPlayer player;
  ASSERT_TRUE(player.LoadModule(path.c_str()));
  StartTune(player, true, 0);
  EXPECT_TRUE(player.HasStreamThread());
  player.StopModule();
}

TEST_F(SoundStreamTest, FilesNoLoaderTakesAreRefused) {
  std::string module = TinyModule();
  const std::pair<const char*, std::string> files[] = {
      {"text.xm", "not a module"},
      {"empty.it", ""},
      {"truncated.mod", module.substr(0, 1200)},
      {"header_only.mod", module.substr(0, 1084)},
  };
  KSoundPlayer player;
  for (const auto& file : files) {
    std::string path = (folder / file.first).string();
    std::ofstream(path, std::ios::binary) << file.second;
    EXPECT_FALSE(player.LoadModule(path.c_str())) << file.first;
    EXPECT_EQ(player.GetVoice(0), nullptr) << file.first;
    player.PlayStream(true);  // nothing loaded: nothing starts
    EXPECT_FALSE(player.HasStreamThread()) << file.first;
  }
  EXPECT_FALSE(player.LoadModule((folder / "missing.xm").c_str()));
}

}  // namespace
