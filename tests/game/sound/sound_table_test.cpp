// The effect table's loading through the platform's LoadEffect and the music-track sequence.
#include "game/sound/sound_table.h"

#include <string>
#include <vector>

#include "game/core/game_globals.h"
#include "tests/support/game_test.h"

using SoundTableTest = GameTest;

// The recorded calls are indexed by effect id, so call i is effect i. Each call carries the joined
// path and the voice count in its value field.
TEST_F(SoundTableTest, LoadsTheFourteenEffectsInIdOrderWithTheirVoices) {
  EXPECT_TRUE(LoadAllEffects("/game/sfx/"));
  ASSERT_EQ(platform.sounds.size(), 14u);
  EXPECT_EQ(platform.sounds[SfxGold], (SoundCall{SoundOp::LoadEffect, "/game/sfx/or.ogg", 0, 4}));
  EXPECT_EQ(platform.sounds[SfxEnemyBounce],
            (SoundCall{SoundOp::LoadEffect, "/game/sfx/rebon_monstre.ogg", 0, 6}));
  EXPECT_EQ(platform.sounds[SfxClock], (SoundCall{SoundOp::LoadEffect, "/game/sfx/clock.ogg", 0, 1}));
}

// With sound disabled, loading still reports success but makes no platform call.
TEST_F(SoundTableTest, SoundDisabledLoadsNothing) {
  SoundEnabled = false;
  EXPECT_TRUE(LoadAllEffects("/game/sfx/"));
  EXPECT_TRUE(platform.sounds.empty());
}

// A voice count of 0 becomes 1 and 40 becomes 16. The overlong directory still produces a call,
// with an empty path, so its effect id is used up.
TEST_F(SoundTableTest, VoicesAreClampedAndAPathTooLongLoadsNothingButTakesTheId) {
  LoadEffectFile("a/", "x.ogg", 0);
  LoadEffectFile("a/", "y.ogg", 40);
  LoadEffectFile(std::string(250, 'f').c_str(), "long_name.ogg", 2);
  ASSERT_EQ(platform.sounds.size(), 3u);
  EXPECT_EQ(platform.sounds[0].value, 1);
  EXPECT_EQ(platform.sounds[1].value, 16);
  EXPECT_EQ(platform.sounds[2].path, "");
}

// The tracks cycle through 1, 2 and 3 and skip 0. Only ResetMusicTrack sets track 0.
TEST_F(SoundTableTest, NextMusicTrackNeverReturnsToTheTitleTune) {
  std::vector<int> tracks;
  for (int i = 0; i < 6; ++i) {
    NextMusicTrack();
    tracks.push_back(MusicTrack);
  }
  EXPECT_EQ(tracks, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  ResetMusicTrack();
  EXPECT_EQ(MusicTrack, 0);
}
