// The whole classic program, started from a copy of its program folder on a desktop of its own: the
// launcher answered with Enter leads to the title screen, whose picture and title art stand where
// they belong in what the screen shows.
#include <gtest/gtest.h>

#include "program_run.h"

namespace {

constexpr uint32_t KeyBlue = 0x0000FF;

TEST(QuarvelTest, LauncherAnsweredWithEnterShowsTheTitleScreen) {
  ProgramRun run(ProgramRun::Edition::Classic);
  ASSERT_TRUE(run.Start(false));
  ASSERT_TRUE(run.AnswerLauncherWithEnter()) << "no game window after the launcher";
  const Frame screen = run.WaitForTitle();
  ASSERT_FALSE(screen.Empty()) << "no title screen after the launcher: " << run.ErrorOutput();
  const Frame title = run.Picture("pres");
  const Frame sprites = run.Picture("sprites");
  ASSERT_GT(sprites.width, 200);

  // Above the score table and the menu only the title picture shows (16-bit colour keeps 5 or 6 bits).
  EXPECT_EQ(CountDiffering(screen, title, TitleTopArea), 0) << "pixels of the title picture's top that differ";

  // The title art (source 1, 74, 200 x 108) keyed at (455, 260); the menu cursor stays left of x 470.
  int drawn = 0, misplaced = 0;
  for (int y = 0; y < 108; ++y) {
    for (int x = 15; x < 200; ++x) {
      const uint32_t art = sprites.At(1 + x, 74 + y);
      if (art == KeyBlue) continue;
      ++drawn;
      misplaced += !PixelsNear(screen.At(455 + x, 260 + y), art);
    }
  }
  EXPECT_GT(drawn, 1000);
  EXPECT_EQ(misplaced, 0) << "of " << drawn << " title-art pixels";
}

}  // namespace
