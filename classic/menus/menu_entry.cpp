// The entry functions of the five menu screens in the classic edition: each picture is composed once
// into the background, which every frame copies.
#include "classic/menus/classic_screens.h"

#include "classic/display/surface_colors.h"
#include "classic/display/surface_handles.h"
#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/drawing/sprite_regions.h"
#include "game/menus/menu_layout.h"
#include "game/menus/menu_screens.h"
#include "game/menus/menu_state.h"
#include "game/objects/game_objects.h"

namespace {

// Every screen starts with its cursor as the only object, because all other objects are freed
// first.
void CreateCursor(int x, int y) {
  FreeAllObjects();
  CreateObject(ObjMenuCursor, x, y);
}

}  // namespace

void ComposeScreenPicture(const char* name) {
  // The picture is loaded at screen size, drawn once at the origin and deleted right away. The
  // background keeps the copy.
  PictureHandle picture = LoadPicture(nullptr, DataPath(name), ScreenWidth, ScreenHeight);
  // Clearing first is what leaves the background black where a picture fails to load.
  ClearSurface(AsSurface(BackgroundSurface));
  DrawPicture(picture, BackgroundSurface, 0, 0, 0, 0, ScreenWidth, ScreenHeight, false);
  DeletePicture(picture);
}

void EnterMainMenu() {
  ComposeScreenPicture("gfx\\pres.bmp");
  // Drawn after the picture so the title art lies over it, once per entry rather than every frame.
  DrawSpriteRegion(RegionTitleArt, 455, 260, BackgroundSurface);
  CreateCursor(TitleCursor.x, TitleCursor.y);
  MenuDownLatch = MenuUpLatch = false;
  MenuItem = TitleOnePlayer;
  EnterLatch = false;
  // The state changes last, after the screen and its cursor are ready.
  GameState = StateTitleMenu;
}

void EnterHelp() {
  ComposeScreenPicture("gfx\\help.bmp");
  EnterLatch = false;
  GameState = StateHelp;
}

void EnterOptions() {
  ComposeScreenPicture("gfx\\options.bmp");
  EnterLatch = false;
  CreateCursor(OptionsCursor.x, OptionsCursor.y);
  MenuItem = ItemHelpTexts;
  GameState = StateOptions;
}

void EnterCredits() {
  ComposeScreenPicture("gfx\\credit.bmp");
  EnterLatch = false;
  GameState = StateCredits;
}

void EnterEpisodeChoice() {
  ComposeScreenPicture("gfx\\episode.bmp");
  EnterLatch = false;
  // The stage is chosen before the cursor is placed, because the cursor's x depends on it and its
  // y on the row.
  Stage = EpisodeChoiceStartStage();
  const int row = EpisodeChoiceStartRow();
  CreateCursor(EpisodeCursorX(Stage), EpisodeCursor.RowY(row));
  // MenuItem holds the cursor's row on this screen.
  MenuItem = row;
  MenuDownLatch = MenuUpLatch = false;
  GameState = StateEpisodeChoice;
}
