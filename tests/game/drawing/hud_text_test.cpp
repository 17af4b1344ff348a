// HUD, numbers, bitmap-font text and tutorial lines: what is cut from the sheet and where it lands.
#include <string>
#include <vector>

#include "game/core/game_globals.h"
#include "game/drawing/font_text.h"
#include "game/drawing/hud.h"
#include "game/drawing/sprite_regions.h"
#include "game/drawing/tutorial_text.h"
#include "tests/support/game_test.h"

namespace {

class HudTextTest : public GameTest {
 protected:
  // Loading sprites.bmp as SpriteSurface gives the draws below a recorded source name.
  void SetUp() override {
    GameTest::SetUp();
    SpriteSurface = LoadPicture(nullptr, "sprites.bmp", 0, 0);
  }
  // (sourceX, destX) of every draw, the shape most checks need.
  std::vector<std::pair<int, int>> SourceAndDestX() const {
    std::vector<std::pair<int, int>> result;
    for (const DrawCall& d : platform.draws) result.push_back({d.sourceX, d.destX});
    return result;
  }
};

using XPairs = std::vector<std::pair<int, int>>;

// The digit 0 is 18 wide, yet 100 lands at x 50, 66 and 82. Large digits are cut from source y
// 451, 20 high, keyed onto the back buffer; '1' is at source x 20 and '0' at 1.
TEST_F(HudTextTest, LargeNumbersStandSixteenPixelsApartWhateverTheirWidth) {
  DrawNumber(0, 50, 60);
  ASSERT_EQ(platform.draws.size(), 1u);
  EXPECT_EQ(platform.draws[0].width, 18);
  platform.draws.clear();

  DrawNumber(100, 50, 60);
  EXPECT_EQ(SourceAndDestX(), (XPairs{{20, 50}, {1, 66}, {1, 82}}));
  for (const DrawCall& d : platform.draws) {
    EXPECT_EQ(d.sourceY, 451);
    EXPECT_EQ(d.destY, 60);
    EXPECT_EQ(d.height, 20);
    EXPECT_TRUE(d.keyed);
    EXPECT_EQ(d.target, BackBufferSurface);
  }
}

// 250 draws '2' from source x 13, '5' from 31 and '0' from 1, each 6 wide at source y 472. -1
// draws the single 16 x 7 extra-life picture from x 61.
TEST_F(HudTextTest, PopupDigitsStandFourPixelsApartAndMinusOneIsTheExtraLife) {
  DrawPopupNumber(250, 10, 20);
  EXPECT_EQ(SourceAndDestX(), (XPairs{{13, 10}, {31, 14}, {1, 18}}));
  EXPECT_EQ(platform.draws[0].width, 6);
  EXPECT_EQ(platform.draws[0].sourceY, 472);
  platform.draws.clear();

  DrawPopupNumber(-1, 10, 20);
  ASSERT_EQ(platform.draws.size(), 1u);
  EXPECT_EQ(platform.draws[0].sourceX, 61);
  EXPECT_EQ(platform.draws[0].width, 16);
  EXPECT_EQ(platform.draws[0].height, 7);
}

// The unkeyed 800 x 24 bar from source (0, 375) goes to y 576. The stage, seconds, score and lives
// follow at x 130, 270, 460 and 690, all at y 577.
TEST_F(HudTextTest, HudShowsBarThenStageSecondsScoreAndLives) {
  Stage = 7;
  StageTime = 9.9f;
  Score = 42;
  Lives = 3;
  DrawHud();
  ASSERT_EQ(platform.draws.size(), 6u);
  const DrawCall& bar = platform.draws[0];
  EXPECT_EQ(std::make_tuple(bar.sourceX, bar.sourceY, bar.width, bar.height, bar.destX, bar.destY, bar.keyed),
            std::make_tuple(0, 375, 800, 24, 0, 576, false));
  // Stage 7, 9 seconds (9.9 truncated), score 4 2, lives 3.
  XPairs numbers = SourceAndDestX();
  // The bar is the first draw and is left out of the digit comparison.
  numbers.erase(numbers.begin());
  EXPECT_EQ(numbers, (XPairs{{124, 130}, {159, 270}, {69, 460}, {35, 476}, {52, 690}}));
  for (size_t i = 1; i < platform.draws.size(); ++i) EXPECT_EQ(platform.draws[i].destY, 577);
}

// 2^31 seconds does not fit an int, so the seconds field must match DrawNumber of the largest int.
TEST_F(HudTextTest, AStageTimeBeyondTheIntRangeShowsTheLargestInt) {
  StageTime = 2.0f * 1073741824.0f;  // a table entry of 2^30 seconds on easy
  DrawHud();
  XPairs seconds;
  for (const DrawCall& draw : platform.draws)
    if (draw.destX >= 270 && draw.destX < 460) seconds.push_back({draw.sourceX, draw.destX});
  platform.draws.clear();
  DrawNumber(2147483647, 270, 577);
  EXPECT_EQ(seconds, SourceAndDestX());
}

// 'A' is 10 wide from source x 369. The space draws nothing but advances 6, so 'B' lands at 100 +
// 10 + 6 = 116.
TEST_F(HudTextTest, FontTextAdvancesByGlyphWidthAndSixForASpace) {
  DrawFontText(100, 40, "A B");
  EXPECT_EQ(SourceAndDestX(), (XPairs{{369, 100}, {379, 116}}));
  EXPECT_EQ(platform.draws[0].width, 10);
  EXPECT_EQ(platform.draws[0].sourceY, 362);
  EXPECT_EQ(platform.draws[0].height, 12);
  EXPECT_TRUE(platform.draws[0].keyed);
}

// "%d%s" with 10 and "z" gives "10z": '1' from 273 at x 0, '0' from 266 at x 5 and 'z' from 791 at
// x 12.
TEST_F(HudTextTest, FontTextFormatsItsArguments) {
  DrawFontText(0, 0, "%d%s", 10, "z");
  EXPECT_EQ(SourceAndDestX(), (XPairs{{273, 0}, {266, 5}, {791, 12}}));
}

// Only 'a' and 'b' show. 'b' lands at x 7 right after 'a', and every draw, zero-width ones
// included, stays inside the strip from source x 266 to 798.
TEST_F(HudTextTest, CharactersWithoutAGlyphDrawNothingAndDoNotMoveThePen) {
  // The backquote has a glyph of width 0; the others are outside the table.
  const std::string text = std::string("a`.'!,\x7f") + static_cast<char>(0xe9) + static_cast<char>(0x80) + "b";
  DrawFontText(0, 0, "%s", text.c_str());
  std::vector<DrawCall> visible;
  for (const DrawCall& d : platform.draws)
    if (d.width > 0) visible.push_back(d);
  ASSERT_EQ(visible.size(), 2u);
  EXPECT_EQ(visible[1].destX, 7);
  EXPECT_EQ(visible[1].sourceX, 630);
  for (const DrawCall& d : platform.draws) {
    EXPECT_GE(d.sourceX, 266);
    EXPECT_LE(d.sourceX + d.width, 266 + 532);
  }
}

// 1000 characters of '1' give 255 draws, one per character kept.
TEST_F(HudTextTest, FormattedTextIsCutAt255Characters) {
  const std::string longName(1000, '1');
  DrawFontText(0, 0, "%s", longName.c_str());
  EXPECT_EQ(platform.draws.size(), 255u);
}

// Only episode 1, stages 1 and 2, with language 0, 1 or 2 draw text. Stage 3, episode 2, language
// 3 and language -1 draw none, and the text starts at (30, 20).
TEST_F(HudTextTest, TutorialLinesOnlyOnTheFirstTwoStagesInAKnownLanguage) {
  struct Case {
    int episode, stage, language;
    size_t glyphs;  // drawn characters that have a glyph of nonzero width
  };
  const Case cases[] = {
      {1, 1, 0, 38}, {1, 2, 1, 48}, {1, 2, 2, 52}, {1, 3, 0, 0}, {2, 1, 0, 0}, {1, 1, 3, 0}, {1, 1, -1, 0},
  };
  for (const Case& c : cases) {
    platform.draws.clear();
    Episode = c.episode;
    Stage = c.stage;
    Language = c.language;
    DrawTutorialText();
    EXPECT_EQ(platform.draws.size(), c.glyphs) << c.episode << "/" << c.stage << "/" << c.language;
    if (!platform.draws.empty()) {
      EXPECT_EQ(platform.draws[0].destX, 30);
      EXPECT_EQ(platform.draws[0].destY, 20);
    }
  }
}

// The pause banner lands at (300, 285), 37 high, and the episode banner one pixel lower at (253,
// 286).
TEST_F(HudTextTest, BannersAreCentredAtY285AndTheEpisodeBannerAt286) {
  DrawBanner(RegionPauseBanner);
  DrawBanner(RegionEpisodeBanner);
  ASSERT_EQ(platform.draws.size(), 2u);
  EXPECT_EQ(std::make_pair(platform.draws[0].destX, platform.draws[0].destY), std::make_pair(300, 285));
  EXPECT_EQ(platform.draws[0].height, 37);
  EXPECT_EQ(std::make_pair(platform.draws[1].destX, platform.draws[1].destY), std::make_pair(253, 286));
}

}  // namespace
