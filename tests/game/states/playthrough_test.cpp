// Scripted playthroughs of whole stages, each named after what it pins; the expected state, score,
// grid and objects at the end come from the rules run frame by frame.
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/objects/object_list.h"
#include "game/sound/sound_table.h"
#include "tests/support/game_test.h"
#include "tests/support/play_harness.h"

namespace {

using PlaythroughTest = GameTest;

constexpr char Floor[] = "66666666666666666666666666666666666666666666666666";

TEST_F(PlaythroughTest, CollectAllGoldAndLeaveByTheDoor) {
  PlayHarness play(PictureFrom(19, {"..1...4...4.....9", Floor}), PlaySetup{16.0f, 1, 2, 60.0f});
  play.Play({{InputRight, 130}}, true);
  EXPECT_EQ(play.State(), "StageCleared") << play.Report();
  EXPECT_EQ(Score, 20 + 5 * 58) << play.Report();  // two gold, 58 whole seconds left
  EXPECT_EQ(play.Objects(), std::vector<std::string>{"Player 256,304"}) << play.Report();
  EXPECT_EQ(TimesPlayed(SfxOpenDoor), 1);
  EXPECT_EQ(EpisodeProgress[0], 2);
}

TEST_F(PlaythroughTest, DigAHoleLetAnEnemyFallInAndWalkOverIt) {
  PlayHarness play(PictureFrom(19, {"..........1...............8", Floor, Floor}));
  play.Play({{InputBomb, 1}, {InputLeft, 40}, {0, 120}});
  ASSERT_EQ(play.State(), "Playing") << play.Report();
  EXPECT_EQ(play.GridRow(20)[10], '6') << play.Report();  // the enemy stands in the hole
  EXPECT_EQ(play.ObjectsOf("Fast"), std::vector<std::string>{"Fast 160,320"}) << play.Report();
  play.Play({{InputRight, 60}});
  EXPECT_EQ(play.State(), "Playing") << play.Report();
  EXPECT_GT(FindObject(ObjPlayer, 1)->x, 176.0f) << play.Report();
}

TEST_F(PlaythroughTest, DieOnADeadlyTile) {
  PlayHarness play(PictureFrom(19, {"..1", "66663666"}));
  play.Play({{InputRight, 20}, {0, 20}});
  EXPECT_EQ(play.State(), "PlayerDying") << play.Report();
  EXPECT_EQ(TimesPlayed(SfxLost), 1);
  play.Play({{0, 120}});
  EXPECT_TRUE(play.ObjectsOf("Player").empty()) << play.Report();  // fell off the screen
  play.Play({{0, 60}}, true);
  EXPECT_EQ(play.State(), "StageIntro") << play.Report();  // the same stage again, one life less
  EXPECT_EQ(Lives, 4);
  EXPECT_EQ(play.ObjectsOf("Player"), std::vector<std::string>{"Player 32,304"});
}

TEST_F(PlaythroughTest, AnEnemyChaseThatEndsInContact) {
  // Walled in on its right, the enemy walks to the ladder, climbs to the player's floor and walks up
  // to the player.
  PlayHarness play(PictureFrom(17, {"..1",
                                    "66666666666666266",
                                    "..............2",
                                    "..............2........86",
                                    Floor}));
  play.Play({{0, 400}}, true);
  EXPECT_EQ(play.State(), "PlayerDying") << play.Report();
  EXPECT_EQ(TimesPlayed(SfxLost), 1);
}

}  // namespace
