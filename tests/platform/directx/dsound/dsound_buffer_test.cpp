// DirectSound of the layer: refused calls, cursors, notifications in the order the music stream relies on,
// and the pan and volume gains as SDL's disk driver writes them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <windows.h>
#include <dsound.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/sound_hooks.h"

namespace {

const WAVEFORMATEX Stereo16 = {WAVE_FORMAT_PCM, 2, 44100, 44100 * 4, 4, 16, 0};

using Steady = std::chrono::steady_clock;
double Seconds(Steady::duration d) { return std::chrono::duration<double>(d).count(); }

// At least `frames` stereo frames of written sound that are not silence.
bool HoldsSound(const std::vector<int16_t>& samples, size_t frames) {
  size_t heard = 0;
  for (size_t i = 0; i + 1 < samples.size(); i += 2) heard += samples[i] != 0 || samples[i + 1] != 0;
  return heard >= frames;
}
const DWORD NotifyFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLPOSITIONNOTIFY;

class DirectSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raw = (std::filesystem::temp_directory_path() / ("quarvel_dsound_" + std::to_string(getpid()) + ".raw")).string();
    test_hooks::WriteSoundToFile(raw);
    ASSERT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DS_OK);
    ASSERT_EQ(ds->SetCooperativeLevel(GetDesktopWindow(), DSSCL_PRIORITY), DS_OK);
  }
  void TearDown() override {
    for (IDirectSoundBuffer* b : made) b->Release();
    if (ds) ds->Release();
    test_hooks::ResetSoundHooks();
    std::filesystem::remove(raw);
  }
  IDirectSoundBuffer* Make(DWORD bytes, DWORD flags = NotifyFlags, WAVEFORMATEX format = Stereo16) {
    DSBUFFERDESC desc = {sizeof desc, flags, bytes, 0, &format};
    IDirectSoundBuffer* buffer = nullptr;
    EXPECT_EQ(ds->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
    if (buffer) made.push_back(buffer);
    return buffer;
  }
  // Fills the buffer with one constant stereo frame.
  void Fill(IDirectSoundBuffer* buffer, int16_t left, int16_t right) {
    void* p1;
    void* p2;
    DWORD n1, n2;
    ASSERT_EQ(buffer->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER), DS_OK);
    int16_t* s = static_cast<int16_t*>(p1);
    for (DWORD i = 0; i + 1 < n1 / 2; i += 2) {
      s[i] = left;
      s[i + 1] = right;
    }
    ASSERT_EQ(buffer->Unlock(p1, n1, p2, n2), DS_OK);
  }
  std::vector<int16_t> CloseAndRead() {
    for (IDirectSoundBuffer* b : made) b->Release();
    made.clear();
    ds->Release();
    ds = nullptr;
    return test_hooks::ReadWrittenSound(raw);
  }

  std::string raw;
  IDirectSound* ds = nullptr;
  std::vector<IDirectSoundBuffer*> made;
};

TEST_F(DirectSoundTest, RefusesWhatItCannotDo) {
  WAVEFORMATEX badTag = Stereo16, badBits = Stereo16, badAlign = Stereo16, badChannels = Stereo16;
  badTag.wFormatTag = 3;
  badBits.wBitsPerSample = 24;
  badAlign.nBlockAlign = 3;
  badChannels.nChannels = 6;
  struct Case {
    const char* what;
    DWORD flags, bytes;
    WAVEFORMATEX* format;
    HRESULT expected;
  } cases[] = {
      {"no format", 0, 4096, nullptr, DSERR_INVALIDPARAM},
      {"too small", 0, 2, &badTag, DSERR_INVALIDPARAM},
      {"too large", 0, DSBSIZE_MAX + 1, &badTag, DSERR_INVALIDPARAM},
      {"not PCM", 0, 4096, &badTag, DSERR_BADFORMAT},
      {"24 bits", 0, 4096, &badBits, DSERR_BADFORMAT},
      {"odd block", 0, 4096, &badAlign, DSERR_BADFORMAT},
      {"six channels", 0, 4096, &badChannels, DSERR_BADFORMAT},
      {"primary with size", DSBCAPS_PRIMARYBUFFER, 4096, nullptr, DSERR_INVALIDPARAM},
  };
  for (const Case& c : cases) {
    DSBUFFERDESC desc = {sizeof desc, c.flags, c.bytes, 0, c.format};
    IDirectSoundBuffer* buffer = reinterpret_cast<IDirectSoundBuffer*>(1);
    EXPECT_EQ(ds->CreateSoundBuffer(&desc, &buffer, nullptr), c.expected) << c.what;
    EXPECT_EQ(buffer, nullptr) << c.what;
  }
  // A good description under another size, as a 32-bit caller's 20 reads on 64 bits, is refused.
  WAVEFORMATEX good = Stereo16;
  DSBUFFERDESC narrow = {sizeof narrow - 4, 0, 4096, 0, &good};
  IDirectSoundBuffer* refused = nullptr;
  EXPECT_EQ(ds->CreateSoundBuffer(&narrow, &refused, nullptr), DSERR_INVALIDPARAM);
  EXPECT_EQ(refused, nullptr);

  IDirectSoundBuffer* plain = Make(4096, 0);
  void* notify = nullptr;
  EXPECT_EQ(plain->QueryInterface(IID_IDirectSoundNotify, &notify), E_NOINTERFACE);
  EXPECT_EQ(plain->SetVolume(-100), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(plain->SetPan(100), DSERR_CONTROLUNAVAIL);
  IDirectSoundBuffer* buffer = Make(4096);
  EXPECT_EQ(buffer->SetVolume(1), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->SetPan(-10001), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->SetCurrentPosition(4096), DSERR_INVALIDPARAM);
  void *p1, *p2;
  DWORD n1, n2;
  EXPECT_EQ(buffer->Lock(4096, 4, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Lock(0, 4097, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Lock(4000, 200, &p1, &n1, nullptr, nullptr, 0), DSERR_INVALIDPARAM);  // wraps
  ASSERT_EQ(buffer->Lock(4000, 200, &p1, &n1, &p2, &n2, 0), DS_OK);
  EXPECT_EQ(n1 + n2, 200u);
  EXPECT_EQ(n1, 96u);
  EXPECT_EQ(buffer->Unlock(p1, n1, p2, n2), DS_OK);

  ASSERT_EQ(buffer->QueryInterface(IID_IDirectSoundNotify, &notify), S_OK);
  IDirectSoundNotify* n = static_cast<IDirectSoundNotify*>(notify);
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  DSBPOSITIONNOTIFY outside = {4096, event};
  EXPECT_EQ(n->SetNotificationPositions(1, &outside), DSERR_INVALIDPARAM);
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  DSBPOSITIONNOTIFY inside = {0, event};
  EXPECT_EQ(n->SetNotificationPositions(1, &inside), DSERR_INVALIDCALL);  // only while stopped
  n->Release();
  CloseHandle(event);
}

TEST_F(DirectSoundTest, NotificationsComeInTheOrderTheStreamExpects) {
  IDirectSoundBuffer* buffer = Make(0x20000);
  void* asked = nullptr;
  ASSERT_EQ(buffer->QueryInterface(IID_IDirectSoundNotify, &asked), S_OK);
  IDirectSoundNotify* notify = static_cast<IDirectSoundNotify*>(asked);
  HANDLE a = CreateEventA(nullptr, FALSE, FALSE, "dsound_test_a");
  HANDLE b = CreateEventA(nullptr, FALSE, FALSE, "dsound_test_b");
  DSBPOSITIONNOTIFY positions[2] = {{0, a}, {0x10000, b}};
  ASSERT_EQ(notify->SetNotificationPositions(2, positions), DS_OK);
  ASSERT_EQ(buffer->SetCurrentPosition(1), DS_OK);
  auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  std::string order;
  std::vector<double> at;
  while (order.size() < 3) {
    bool gotA = WaitForSingleObject(a, 10) == WAIT_OBJECT_0;
    bool gotB = WaitForSingleObject(b, 10) == WAIT_OBJECT_0;
    if (gotA) order += 'A';
    if (gotB) order += 'B';
    if (gotA || gotB)
      at.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }
  EXPECT_EQ(order, "BAB");
  // 65536 bytes at 44100 frames of 4 bytes a second: never sooner; later on a loaded machine.
  EXPECT_GT(at[0], 0.37 - 0.1);
  DWORD play = 0;
  buffer->Stop();
  buffer->GetCurrentPosition(&play, nullptr);
  // A stopped buffer keeps its cursor while the mixer goes on: a buffer still playing moves 8 KB on.
  IDirectSoundBuffer* witness = Make(0x20000);
  ASSERT_EQ(witness->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  DWORD from = 0, now = 0;
  witness->GetCurrentPosition(&from, nullptr);
  const auto deadline = Steady::now() + std::chrono::seconds(10);
  do {
    Sleep(5);
    witness->GetCurrentPosition(&now, nullptr);
  } while (((now - from) & 0x1FFFF) < 0x2000 && Steady::now() < deadline);
  ASSERT_GE((now - from) & 0x1FFFF, 0x2000u) << "the mixer stands still";
  DWORD later = 1;
  buffer->GetCurrentPosition(&later, nullptr);
  EXPECT_EQ(play, later);
  notify->Release();
  CloseHandle(a);
  CloseHandle(b);
}

TEST_F(DirectSoundTest, AOneShotBufferStopsAtItsEndAndFrequencyChangesTheSpeed) {
  IDirectSoundBuffer* once = Make(44100 * 4 / 10, DSBCAPS_CTRLFREQUENCY);  // 100 ms
  IDirectSoundBuffer* fast = Make(44100 * 4, DSBCAPS_CTRLFREQUENCY);
  EXPECT_EQ(fast->SetFrequency(88200), DS_OK);
  EXPECT_EQ(fast->SetFrequency(50), DSERR_INVALIDPARAM);
  const auto beforePlay = Steady::now();
  ASSERT_EQ(fast->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  ASSERT_EQ(once->Play(0, 0, 0), DS_OK);
  DWORD status = 1;
  const auto deadline = Steady::now() + std::chrono::seconds(10);
  while (once->GetStatus(&status) == DS_OK && status != 0 && Steady::now() < deadline) Sleep(10);
  EXPECT_EQ(status, 0u);  // the 100 ms buffer stopped by itself
  // Long enough that twice the rate stands well apart from the plain rate.
  while (Seconds(Steady::now() - beforePlay) < 0.3) Sleep(10);
  DWORD fastPlay = 0;
  const auto beforeRead = Steady::now();
  fast->GetCurrentPosition(&fastPlay, nullptr);
  const double elapsed = Seconds(Steady::now() - beforePlay), readStart = Seconds(beforeRead - beforePlay);
  // The one-second buffer runs at twice the rate: after t seconds of play its cursor stands at 2t,
  // wrapped, for a t between the read's start and its end. The mixer moves it a period at a time and
  // may run a period ahead of the clock or lag behind it on a loaded machine.
  const double cursor = double(fastPlay) / (44100 * 4);
  const double low = 2 * (readStart - 0.1), high = 2 * (elapsed + 0.05);
  const double past = std::fmod(cursor - low + 4.0, 1.0);  // how far the cursor is past low, wrapped
  EXPECT_TRUE(high - low >= 1.0 || past <= high - low)
      << "cursor " << cursor << " between " << readStart << " s and " << elapsed << " s";
}

TEST_F(DirectSoundTest, ALockFromTheWriteCursorStartsWhereTheWriteCursorIs) {
  IDirectSoundBuffer* buffer = Make(44100 * 4, DSBCAPS_CTRLFREQUENCY);
  ASSERT_EQ(buffer->SetFrequency(DSBFREQUENCY_MIN), DS_OK);  // the cursors hardly move while we look
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  DWORD play = 0, write = 0;
  const auto beforePosition = Steady::now();
  ASSERT_EQ(buffer->GetCurrentPosition(&play, &write), DS_OK);
  ASSERT_GT(write, play + 4000);  // one mixing period ahead
  void *p1, *p2;
  DWORD n1, n2;
  ASSERT_EQ(buffer->Lock(0, 4, &p1, &n1, &p2, &n2, DSBLOCK_FROMWRITECURSOR | DSBLOCK_ENTIREBUFFER), DS_OK);
  const double between = Seconds(Steady::now() - beforePosition);
  DWORD offset = 44100 * 4 - n1;  // the whole buffer from the cursor: the first part ends at the buffer's end
  // At 100 frames a second the cursor moves 400 bytes a second, plus one mixing period's step.
  EXPECT_NEAR(double(offset), double(write), 400 * between + 64);
  EXPECT_EQ(buffer->Unlock(p1, n1, p2, n2), DS_OK);
}

TEST_F(DirectSoundTest, VolumeAndPanScaleTheWrittenChannels) {
  IDirectSoundBuffer* buffer = Make(44100 * 4);
  Fill(buffer, 20000, 20000);
  ASSERT_EQ(buffer->SetVolume(-600), DS_OK);  // 10^(-600/2000) = 0.501
  ASSERT_EQ(buffer->SetPan(-1000), DS_OK);    // the right side 10 dB lower still: 0.316
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  const auto deadline = Steady::now() + std::chrono::seconds(30);
  while (!HoldsSound(test_hooks::ReadWrittenSound(raw), 44100 / 10) && Steady::now() < deadline) Sleep(20);
  std::vector<int16_t> out = CloseAndRead();
  int left = 0, right = 0;
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    left = std::max(left, int(out[i]));
    right = std::max(right, int(out[i + 1]));
  }
  EXPECT_NEAR(left, 20000 * 0.5012, 3);
  EXPECT_NEAR(right, 20000 * 0.5012 * 0.3162, 3);
}

// A voice alone at the device's format and full level reaches the device sample for sample; two at full
// level add up and saturate.
TEST_F(DirectSoundTest, AFullLevelVoiceComesThroughExactlyAndTwoSaturate) {
  constexpr DWORD Frames = 4410;
  IDirectSoundBuffer* ramp = Make(Frames * 4);
  std::vector<int16_t> expected;
  {
    void *p1, *p2;
    DWORD n1, n2;
    ASSERT_EQ(ramp->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER), DS_OK);
    int16_t* s = static_cast<int16_t*>(p1);
    for (DWORD i = 0; i < Frames; ++i) {
      s[2 * i] = int16_t(int(i * 37 % 20000) - 10000);
      s[2 * i + 1] = int16_t(-s[2 * i] / 3);
      expected.insert(expected.end(), {s[2 * i], s[2 * i + 1]});
    }
    ASSERT_EQ(ramp->Unlock(p1, n1, p2, n2), DS_OK);
  }
  ASSERT_EQ(ramp->Play(0, 0, 0), DS_OK);
  DWORD status = 1;
  const auto deadline = Steady::now() + std::chrono::seconds(30);
  while (ramp->GetStatus(&status) == DS_OK && status != 0 && Steady::now() < deadline) Sleep(10);
  ASSERT_EQ(status, 0u);
  IDirectSoundBuffer* loud = Make(44100 * 4);
  IDirectSoundBuffer* louder = Make(44100 * 4);
  Fill(loud, 20000, -20000);
  Fill(louder, 20000, -20000);
  const size_t before = test_hooks::ReadWrittenSound(raw).size();
  ASSERT_EQ(loud->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  ASSERT_EQ(louder->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  while (test_hooks::ReadWrittenSound(raw).size() < before + 44100 / 5 && Steady::now() < deadline) Sleep(20);
  const std::vector<int16_t> out = CloseAndRead();
  const auto first = std::find_if(out.begin(), out.end(), [](int16_t v) { return v != 0; });
  ASSERT_GE(out.end() - first, long(expected.size()));
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first));
  EXPECT_EQ(*std::max_element(out.begin() + long(before), out.end()), 32767);
  EXPECT_EQ(*std::min_element(out.begin() + long(before), out.end()), -32768);
}

TEST(DirectSoundCreateTest, FailsCleanlyWithoutADriver) {
  test_hooks::FailDirectSoundCreate(true);
  IDirectSound* ds = reinterpret_cast<IDirectSound*>(1);
  EXPECT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DSERR_NODRIVER);
  EXPECT_EQ(ds, nullptr);
  test_hooks::ResetSoundHooks();
}

}  // namespace
