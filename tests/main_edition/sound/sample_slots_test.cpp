// The main edition's slot rules over a fake sound player that logs every call: mute at volume 0,
// restart on replay, ids that keep their place, and the order of a tune change.
#include "main_edition/sound/sample_slots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/sound/sound_table.h"

namespace {

// Every call on every player, as "<player> <call>", players numbered in the order made.
struct FakeSoundLog {
  // Each entry reads "<player number> <call>", in call order across all players, so a test can
  // compare the whole sequence at once.
  std::vector<std::string> calls;
  // LoadSample fails for any path that contains one of these strings as a substring.
  std::vector<std::string> missingFiles;
  // What every LoadModule returns; false lets a test see how a missing music module is handled.
  bool modulesLoad = true;
  // The number of players made so far, which is also the number the next player gets; the first
  // player is 0.
  int made = 0;
};

class FakeSoundPlayer : public SoundPlayer {
 public:
  FakeSoundPlayer(FakeSoundLog& log, int number) : log_(log), number_(number) {}
  // Logging the destruction lets a test see exactly when SampleSlots frees a player, such as "0
  // deleted".
  ~FakeSoundPlayer() override { Log("deleted"); }
  // The loop flag is logged as 0 or 1, so a one-shot sample with one voice at volume 100 logs
  // "LoadSample <path> 100 0 1".
  bool LoadSample(const char* path, int volume, bool loop, int voices) override {
    Log("LoadSample " + std::string(path) + " " + std::to_string(volume) + " " +
        std::to_string(loop) + " " + std::to_string(voices));
    for (const std::string& missing : log_.missingFiles) {
      if (std::string(path).find(missing) != std::string::npos) return false;
    }
    return true;
  }
  void PlaySample() override { Log("PlaySample"); }
  void StopSample() override { Log("StopSample"); }
  bool LoadModule(const char* path) override {
    Log("LoadModule " + std::string(path));
    return log_.modulesLoad;
  }
  void PlayStream(bool loop) override { Log("PlayStream " + std::to_string(loop)); }
  void StopModule() override { Log("StopModule"); }
  void RestartModule(int order) override { Log("RestartModule " + std::to_string(order)); }
  void SetVolume(int volume) override { Log("SetVolume " + std::to_string(volume)); }

 private:
  // The prefix is the player's number, so calls on different players can be told apart in one log.
  void Log(const std::string& call) { log_.calls.push_back(std::to_string(number_) + " " + call); }
  FakeSoundLog& log_;
  int number_;
};

class FakeSoundFactory : public SoundPlayerFactory {
 public:
  explicit FakeSoundFactory(FakeSoundLog& log) : log_(log) {}
  std::unique_ptr<SoundPlayer> NewPlayer() override {
    // The number is taken before the increment, so the players are numbered 0, 1, 2, ... in the
    // order made.
    return std::make_unique<FakeSoundPlayer>(log_, log_.made++);
  }

 private:
  FakeSoundLog& log_;
};

class SampleSlotsTest : public ::testing::Test {
 protected:
  // Tests here change globals such as EffectCount, SoundEnabled, MusicVolume and MusicTrack, so
  // ResetGameModule runs before each one.
  void SetUp() override { ResetGameModule(); }
  // Three effects in slots 0..2, players 0..2; the log starts empty afterwards.
  void LoadThree() {
    // Each effect asks for 2 voices; the three loads make players 0, 1 and 2.
    for (const char* name : {"a.ogg", "b.ogg", "c.ogg"}) slots.LoadEffect(name, 2);
    log.calls.clear();
  }
  // The members are built in declaration order: the log, then the factory that refers to it, then
  // the slots that use the factory.
  FakeSoundLog log;
  FakeSoundFactory factory{log};
  SampleSlots slots{factory};
};

}  // namespace

TEST_F(SampleSlotsTest, LoadEffectFillsTheNextSlotWithAOneVoiceSample) {
  EXPECT_TRUE(slots.LoadEffect("sfx/or.ogg", 4));
  EXPECT_EQ(EffectCount, 1);
  EXPECT_EQ(slots.Slot(0).voices, 4);
  // The sample itself is loaded with one voice and not looping; the 4 requested voices are kept
  // only in the slot.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"0 LoadSample sfx/or.ogg 100 0 1"}));
}

TEST_F(SampleSlotsTest, AMissingEffectIsSilentAndTheLaterIdsKeepTheirPlace) {
  log.missingFiles = {"lost.ogg"};
  for (int id = 0; id < SoundEffectCount; ++id) slots.LoadEffect(SoundEffectTable[id].fileName, 1);
  log.calls.clear();
  slots.PlayEffect(SfxVictory, 50);
  // The number 3 on these calls shows which player backs SfxVictory's slot after one file in the
  // table failed to load.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"3 StopSample", "3 SetVolume 50", "3 PlaySample"}));
}

TEST_F(SampleSlotsTest, AllSlotsUsedRefusesTheNextLoad) {
  // Marking every slot as used without loading anything; made staying 0 shows that no player was
  // even created for the refused load.
  EffectCount = SampleSlotCount;
  EXPECT_FALSE(slots.LoadEffect("x.ogg", 1));
  EXPECT_EQ(log.made, 0);
}

TEST_F(SampleSlotsTest, VolumeZeroNeitherPlaysNorStopsAndAReplayRestarts) {
  LoadThree();
  slots.PlayEffect(1, 0);
  slots.PlayEffect(1, -5);
  EXPECT_TRUE(log.calls.empty());
  slots.PlayEffect(1, 40);
  slots.PlayEffect(1, 40);
  // Every play is stop, volume, play, so playing a slot that is already sounding starts it again
  // from the beginning.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"1 StopSample", "1 SetVolume 40", "1 PlaySample",
                                                 "1 StopSample", "1 SetVolume 40", "1 PlaySample"}));
}

TEST_F(SampleSlotsTest, TheClockWarningPlaysAtTheVolumeItIsGivenAfterAVolumeChange) {
  for (int id = 0; id < SoundEffectCount; ++id) slots.LoadEffect(SoundEffectTable[id].fileName, 1);
  log.calls.clear();
  slots.SetEffectsVolume(50);
  EXPECT_EQ(log.calls.size(), 14u);
  log.calls.clear();
  // The warning plays at 25, the volume passed here, not at the 50 that SetEffectsVolume just set.
  slots.PlayEffect(SfxClock, 50 / 2);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"13 StopSample", "13 SetVolume 25", "13 PlaySample"}));
}

TEST_F(SampleSlotsTest, EmptyOrOutOfRangeSlotsDoNothing) {
  LoadThree();
  // Slot 5 is past the three loaded ones; -1 and SampleSlotCount lie outside the slot range.
  slots.PlayEffect(5, 50);
  slots.PlayEffect(-1, 50);
  slots.PlayEffect(SampleSlotCount, 50);
  slots.StopEffect(7);
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(SampleSlotsTest, FreeAllEffectsDeletesThePlayersUnlessSoundIsDisabled) {
  LoadThree();
  SoundEnabled = false;
  // With SoundEnabled false, no player is deleted at all.
  slots.FreeAllEffects();
  EXPECT_TRUE(log.calls.empty());
  SoundEnabled = true;
  slots.FreeAllEffects();
  // Players are deleted in slot order, and afterwards the count is 0 and each slot's player is
  // null.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"0 deleted", "1 deleted", "2 deleted"}));
  EXPECT_EQ(EffectCount, 0);
  EXPECT_EQ(slots.Slot(1).player, nullptr);
}

TEST_F(SampleSlotsTest, StartMusicTrackStopsFreesReloadsAndRestartsAtTheTracksOrder) {
  MusicVolume = 70;
  // The expected module path is computed with the same DataPath the slots use.
  const std::string module = DataPath(MusicModuleName);
  slots.StartMusicTrack();
  log.calls.clear();
  MusicTrack = 2;
  slots.StartMusicTrack();
  // The old player 0 is stopped and deleted before a new player 1 loads the module; it starts
  // silent and looping, jumps to order 52 for track 2, and only then gets MusicVolume.
  EXPECT_EQ(log.calls, (std::vector<std::string>{
                           "0 StopModule", "0 deleted", "1 LoadModule " + module, "1 StopModule",
                           "1 SetVolume 0", "1 PlayStream 1", "1 RestartModule 52", "1 SetVolume 70"}));
}

TEST_F(SampleSlotsTest, WithoutTheModuleMusicOperationsDoNothing) {
  log.modulesLoad = false;
  slots.StartMusicTrack();
  EXPECT_FALSE(slots.HasMusic());
  log.calls.clear();
  slots.StopMusic();
  slots.SetMusicVolume(30);
  slots.StartMusicTrack();
  // The first start already used player 0; this second start makes player 1, whose failed load
  // deletes it at once, while StopMusic and SetMusicVolume log nothing.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"1 LoadModule " + std::string(DataPath(MusicModuleName)),
                                                 "1 deleted"}));
}
