// The title screen's frame: picture, title art, best scores and the four-item main menu.
#include "score_table.h"
#include "curtain.h"
#include "game_globals.h"
#include "game_objects.h"
#include "menu_cursor.h"
#include "menu_screens.h"
#include "menu_state.h"
#include "sprite_regions.h"

void UpdateTitleMenu(uint32_t flags) {
  // Reaching the title frees the options frame, so the options screen loads it again the next time
  // it opens.
  FreeOptionsFrame();
  DrawScreenPicture();
  DrawSpriteRegion(RegionTitleArt, 455, 260);
  DrawScoreTable(-1);
  AnimateObjects();
  UpdateAndDrawObjects();
  BobMenuCursor(BobAxis::X, TitleCursorPhase);
  // There are four items, 25 pixels apart from y 258. The result is the chosen item plus one: 1
  // one player, 2 two players, 3 options, 4 credits, and 0 when nothing is chosen.
  switch (UpdateMenuCursor(4, 25, 418, 258, flags)) {
    case 1:
      TwoPlayerMode = false;
      EnterEpisodeChoice();
      break;
    case 2:
      TwoPlayerMode = true;
      EnterEpisodeChoice();
      break;
    case 3:
      EnterOptions();
      break;
    case 4:
      EnterCredits();
      break;
    default:
      break;
  }
  // The curtain is updated on every path, including a frame that has just entered another screen.
  UpdateCurtain();
}
