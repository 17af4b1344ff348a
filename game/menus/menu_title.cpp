// The title screen's frame: picture, title art, best scores and the four-item main menu.
#include "game/core/game_globals.h"
#include "game/drawing/sprite_regions.h"
#include "game/menus/menu_cursor.h"
#include "game/menus/menu_layout.h"
#include "game/menus/menu_screens.h"
#include "game/menus/menu_state.h"
#include "game/objects/game_objects.h"
#include "game/scores/score_table.h"
#include "game/transitions/curtain.h"

// The layers are drawn back to front: the picture, the title art at (455, 260), the score table,
// then the objects. Choices are handled after drawing, and the curtain is updated last.
void UpdateTitleMenu(uint32_t flags) {
  FreeOptionsFrame();
  DrawScreenPicture();
  DrawSpriteRegion(RegionTitleArt, 455, 260);
  DrawScoreTable(-1);
  AnimateObjects();
  UpdateAndDrawObjects();
  BobMenuCursor(BobAxis::X, TitleCursorPhase);
  // MenuItem is read only when UpdateMenuCursor returns nonzero. The first two items differ only
  // in the TwoPlayerMode they set before the shared episode choice.
  if (UpdateMenuCursor(TitleItemCount, TitleCursor.spacing, TitleCursor.x, TitleCursor.y, flags) != 0) {
    switch (MenuItem) {
      case TitleOnePlayer:
        TwoPlayerMode = false;
        EnterEpisodeChoice();
        break;
      case TitleTwoPlayers:
        TwoPlayerMode = true;
        EnterEpisodeChoice();
        break;
      case TitleOptions:
        EnterOptions();
        break;
      case TitleCredits:
        EnterCredits();
        break;
      default:
        break;
    }
  }
  // The curtain is updated on every frame, including the one on which another screen has just been
  // entered.
  UpdateCurtain();
}
