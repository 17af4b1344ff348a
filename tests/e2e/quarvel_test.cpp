// The whole classic program, started from a copy of its program folder on a desktop of its own: the
// launcher answered with Enter leads to the title screen, whose picture and title art stand where
// they belong in what the screen shows.
#include <gtest/gtest.h>

#include "tests/e2e/program_run.h"

namespace {

constexpr uint32_t KeyBlue = 0x0000FF;
constexpr Area TitleArt = {1, 74, 200, 108};  // in the sprite sheet, keyed at (455, 260)
constexpr int TitleArtX = 455, TitleArtY = 260;
constexpr int ArtColumnsClearOfTheCursor = 15;  // the bobbing menu cursor stays left of x 470

TEST(QuarvelTest, LauncherAnsweredWithEnterShowsTheTitleScreen) {
  ProgramRun run(ProgramRun::Edition::Classic);
  ASSERT_TRUE(run.Start(true));  // the window manager gives the launcher, then the game, the keyboard
  ASSERT_TRUE(run.AnswerLauncherWithEnter()) << "no game window after the launcher";
  const Frame title = run.Picture("pres");
  const Frame sprites = run.Picture("sprites");
  ASSERT_GT(sprites.width, TitleArt.x + TitleArt.width);

  // The desktop may be read while a frame is being drawn: wait for one that shows the whole title.
  int differing = -1, drawn = 0, misplaced = -1;
  const Frame screen = run.WaitForFrame([&](const Frame& frame) {
    if (frame.width != title.width || frame.height != title.height) return false;
    // Above the score table and the menu only the title picture shows (16-bit colour keeps 5 or 6 bits).
    differing = CountDiffering(frame, title, TitleTopArea);
    drawn = misplaced = 0;
    for (int y = 0; y < TitleArt.height; ++y) {
      for (int x = ArtColumnsClearOfTheCursor; x < TitleArt.width; ++x) {
        const uint32_t art = sprites.At(TitleArt.x + x, TitleArt.y + y);
        if (art == KeyBlue) continue;
        ++drawn;
        misplaced += !PixelsNear(frame.At(TitleArtX + x, TitleArtY + y), art);
      }
    }
    return differing == 0 && misplaced == 0;
  });
  EXPECT_FALSE(screen.Empty()) << "last frame: " << differing << " pixels of the title picture's top differ, "
                               << misplaced << " of " << drawn << " title-art pixels misplaced; " << run.ErrorOutput();
  EXPECT_GT(drawn, 1000);
}

}  // namespace
