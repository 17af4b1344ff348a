// The classic sound library on the layer's mixer: the version, samples from WAV files with their voice
// limit (taking over the furthest play, or refusing), looping samples, stale and zero handles, and module
// music started at an order position, heard in the written output at the volume asked for, and modules
// refused that would stop the process.
#include <bass.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/testing/sound_hooks.h"
#include "tests/platform/layer_fixture.h"

namespace {

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// A 16-bit mono WAV of a square wave lasting the given milliseconds.
std::vector<uint8_t> SquareWav(int milliseconds) {
  int frames = 22050 * milliseconds / 1000;
  std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
  Put(w, uint32_t(36 + frames * 2), 4);
  for (char c : std::string("WAVEfmt ")) w.push_back(uint8_t(c));
  Put(w, 16, 4);
  Put(w, 1, 2);
  Put(w, 1, 2);
  Put(w, 22050, 4);
  Put(w, 44100, 4);
  Put(w, 2, 2);
  Put(w, 16, 2);
  for (char c : std::string("data")) w.push_back(uint8_t(c));
  Put(w, uint32_t(frames * 2), 4);
  for (int i = 0; i < frames; ++i) Put(w, uint16_t((i / 25) % 2 ? 12000 : -12000), 2);
  return w;
}

// A four-channel module with one looping square-wave sample and two patterns, each playing one note.
std::vector<uint8_t> SquareMod() {
  std::vector<uint8_t> m(20, 0);
  for (int s = 0; s < 31; ++s) {
    std::vector<uint8_t> header(30, 0);
    if (s == 0) {
      header[23] = 32;  // length in words, big-endian
      header[25] = 64;  // volume
      header[29] = 32;  // repeat length in words
    }
    m.insert(m.end(), header.begin(), header.end());
  }
  m.push_back(2);
  m.push_back(127);
  std::vector<uint8_t> orders(128, 0);
  orders[1] = 1;
  m.insert(m.end(), orders.begin(), orders.end());
  for (char c : std::string("M.K.")) m.push_back(uint8_t(c));
  for (int p = 0; p < 2; ++p) {
    std::vector<uint8_t> pattern(64 * 4 * 4, 0);
    pattern[0] = 0x01;  // sample 1 (high nibble 0), period 428
    pattern[1] = 0xAC;
    pattern[2] = 0x10;
    m.insert(m.end(), pattern.begin(), pattern.end());
  }
  for (int i = 0; i < 64; ++i) m.push_back(uint8_t(i < 32 ? 100 : -100));
  return m;
}

// A one-channel XM of one empty row with the given initial speed and tempo.
std::vector<uint8_t> TinyXm(unsigned speed, unsigned tempo) {
  std::vector<uint8_t> x;
  for (char c : std::string("Extended Module: ")) x.push_back(uint8_t(c));
  x.resize(37, 0);
  x.push_back(0x1A);
  x.resize(58, 0);
  Put(x, 0x104, 2);
  Put(x, 20 + 256, 4);  // the header's size from here, with its order table
  for (unsigned field : {1u, 0u, 1u, 1u, 0u, 1u, speed, tempo}) Put(x, field, 2);
  x.resize(x.size() + 256, 0);  // order 0: pattern 0
  Put(x, 9, 4);
  x.push_back(0);
  Put(x, 1, 2);  // one row
  Put(x, 1, 2);  // of one packed byte
  x.push_back(0x80);
  return x;
}

class BassTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    char folder[] = "/tmp/bassXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    dir = folder;
    Write("long.wav", SquareWav(2000));
    Write("short.wav", SquareWav(10));
    Write("tune.mod", SquareMod());
    Write("bad.wav", std::vector<uint8_t>{'R', 'I', 'F', 'F', 1, 2, 3});
  }
  void TearDown() override {
    BASS_Free();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::system(("rm -rf " + dir).c_str());
    LayerTest::TearDown();
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen((dir + "/" + name).c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  std::string Path(const std::string& name) {
    std::string p = "Z:" + dir + "/" + name;
    std::replace(p.begin(), p.end(), '/', '\\');
    return p;
  }
  std::string dir;
};

TEST_F(BassTest, SamplesKeepTheirVoiceLimit) {
  EXPECT_EQ(BASS_GetVersion(), 0x60001u);
  EXPECT_EQ(BASS_SampleLoad(FALSE, Path("long.wav").c_str(), 0, 0, 2, BASS_SAMPLE_OVER_POS), 0u);  // not started
  ASSERT_TRUE(BASS_Init(-1, 44100, 4, nullptr));
  EXPECT_TRUE(BASS_Set3DFactors(0.00001f, 0.015f, 0));
  EXPECT_TRUE(BASS_Start());
  EXPECT_EQ(BASS_SampleLoad(FALSE, Path("none.wav").c_str(), 0, 0, 1, 0), 0u);
  EXPECT_EQ(BASS_SampleLoad(FALSE, Path("bad.wav").c_str(), 0, 0, 1, 0), 0u);

  HSAMPLE gold = BASS_SampleLoad(FALSE, Path("long.wav").c_str(), 0, 0, 2, BASS_SAMPLE_OVER_POS);
  ASSERT_NE(gold, 0u);
  HCHANNEL first = BASS_SamplePlayEx(gold, 0, -1, 80, -101, -1);
  Sleep(20);
  HCHANNEL second = BASS_SamplePlayEx(gold, 0, -1, 80, -101, -1);
  HCHANNEL third = BASS_SamplePlayEx(gold, 0, -1, 80, -101, -1);  // takes over the first, furthest along
  ASSERT_TRUE(first && second && third);
  EXPECT_NE(first, third);
  EXPECT_FALSE(BASS_ChannelStop(first));
  EXPECT_TRUE(BASS_ChannelStop(third));
  EXPECT_TRUE(BASS_ChannelStop(second));
  EXPECT_FALSE(BASS_ChannelStop(second));

  HSAMPLE clock = BASS_SampleLoad(FALSE, Path("short.wav").c_str(), 0, 0, 1, BASS_SAMPLE_LOOP);
  HSAMPLE once = BASS_SampleLoad(FALSE, Path("short.wav").c_str(), 0, 0, 1, BASS_SAMPLE_OVER_POS);
  HCHANNEL ticking = BASS_SamplePlayEx(clock, 0, -1, 50, -101, -1);
  HCHANNEL ended = BASS_SamplePlayEx(once, 0, -1, 50, -101, -1);
  ASSERT_TRUE(ticking && ended);
  EXPECT_EQ(BASS_SamplePlayEx(clock, 0, -1, 50, -101, -1), 0u);  // its one voice is busy, no take-over
  // A channel takes attributes for as long as it plays: wait for the 10 ms one-shot to end by itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (BASS_ChannelSetAttributes(ended, -1, 50, -101) && std::chrono::steady_clock::now() < deadline) Sleep(5);
  EXPECT_FALSE(BASS_ChannelStop(ended));  // a one-shot play has ended by itself
  EXPECT_TRUE(BASS_ChannelStop(ticking));  // the looping one was still playing

  EXPECT_EQ(BASS_SamplePlayEx(0, 0, -1, 50, -101, -1), 0u);
  EXPECT_FALSE(BASS_ChannelStop(0));
  EXPECT_FALSE(BASS_ChannelSetAttributes(0, -1, 50, -101));
  EXPECT_FALSE(BASS_MusicPlayEx(0, 0, 0, FALSE));
}

TEST_F(BassTest, AModuleWithoutSpeedOrTempoLoadsAsNoMusicAndPlaysNothing) {
  ASSERT_TRUE(BASS_Init(-1, 44100, 4, nullptr));
  Write("playable.xm", TinyXm(6, 125));
  EXPECT_NE(BASS_MusicLoad(FALSE, Path("playable.xm").c_str(), 0, 0, BASS_MUSIC_LOOP), 0u);
  for (auto [speed, tempo] : {std::pair{0u, 125u}, {6u, 0u}, {0x100u, 125u}}) {
    Write("still.xm", TinyXm(speed, tempo));
    HMUSIC music = BASS_MusicLoad(FALSE, Path("still.xm").c_str(), 0, 0, BASS_MUSIC_LOOP);
    EXPECT_EQ(music, 0u) << speed << " " << tempo;
    EXPECT_FALSE(BASS_MusicPlayEx(music, 0, 0, FALSE));  // what the classic edition then does
  }
}

TEST_F(BassTest, ModuleMusicStartsAtAnOrderAndFollowsItsVolume) {
  std::string raw = dir + "/out.raw";
  test_hooks::WriteSoundToFile(raw);
  ASSERT_TRUE(BASS_Init(-1, 44100, 4, nullptr));
  EXPECT_EQ(BASS_MusicLoad(FALSE, Path("bad.wav").c_str(), 0, 0, BASS_MUSIC_LOOP), 0u);
  HMUSIC music = BASS_MusicLoad(FALSE, Path("tune.mod").c_str(), 0, 0, BASS_MUSIC_LOOP);
  ASSERT_NE(music, 0u);
  EXPECT_FALSE(BASS_MusicPlayEx(music, 5, 0, FALSE));  // the module has two orders
  EXPECT_TRUE(BASS_ChannelSetAttributes(music, -1, 0, -101));
  EXPECT_TRUE(BASS_MusicPlayEx(music, 1, 0, FALSE));
  // The device writes in real time, later on a loaded machine: wait for what it has written, so that
  // the file's last half comes after the volume is up.
  auto writtenReaches = [&](size_t samples) {
    for (int tries = 0; tries < 1200 && test_hooks::ReadWrittenSound(raw).size() < samples; ++tries) Sleep(50);
  };
  const size_t stereoSecond = 44100 * 2;
  writtenReaches(stereoSecond * 3 / 10);
  const size_t atVolumeUp = test_hooks::ReadWrittenSound(raw).size();
  EXPECT_TRUE(BASS_ChannelSetAttributes(music, -1, 100, -101));
  writtenReaches(std::max(2 * atVolumeUp + stereoSecond / 10, stereoSecond * 6 / 10));
  EXPECT_TRUE(BASS_ChannelStop(music));
  BASS_Free();

  std::vector<int16_t> sound = test_hooks::ReadWrittenSound(raw);
  ASSERT_GT(sound.size(), size_t(44100));
  // Silent at volume 0, loud once the volume is up: compare the first and the last stretch written.
  auto peak = [&](size_t from, size_t to) {
    int p = 0;
    for (size_t i = from; i < to && i < sound.size(); ++i) p = std::max(p, std::abs(int(sound[i])));
    return p;
  };
  size_t tenth = 44100 / 10 * 2;
  EXPECT_EQ(peak(0, tenth), 0);
  EXPECT_GT(peak(sound.size() / 2, sound.size()), 1000);
}

}  // namespace
