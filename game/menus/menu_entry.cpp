// Entry functions of the five menu screens: each replaces the screen picture and sets up the cursor.
// Kept apart from the per-frame parts because an edition that composes screens once has its own.
#include "game/core/game_globals.h"
#include "game/menus/menu_layout.h"
#include "game/menus/menu_screens.h"
#include "game/menus/menu_state.h"
#include "game/objects/game_objects.h"

namespace {

void LoadScreenPicture(const char* name) {
  DeletePicture(EpisodeBackgroundSurface);
  EpisodeBackgroundSurface = LoadPicture(nullptr, name, ScreenWidth, ScreenHeight);
}

// A screen with the menu cursor: its picture, the objects freed, the cursor at (x, y) on item.
void EnterCursorScreen(const char* picture, int x, int y, int item, int state) {
  LoadScreenPicture(picture);
  EnterLatch = false;
  FreeAllObjects();
  CreateObject(ObjMenuCursor, x, y);
  MenuItem = item;
  GameState = state;
}

}  // namespace

void EnterMainMenu() {
  ObjectsEnabled = true;
  EnterCursorScreen("pres.bmp", TitleCursor.x, TitleCursor.y, TitleOnePlayer, StateTitleMenu);
  MenuDownLatch = MenuUpLatch = false;
}

void EnterHelp() {
  LoadScreenPicture("help.bmp");
  EnterLatch = false;
  GameState = StateHelp;
}

void EnterOptions() { EnterCursorScreen("options.bmp", OptionsCursor.x, OptionsCursor.y, ItemHelpTexts, StateOptions); }

void EnterCredits() {
  LoadScreenPicture("credit.bmp");
  EnterLatch = false;
  GameState = StateCredits;
}

void EnterEpisodeChoice() {
  Stage = EpisodeChoiceStartStage();
  const int row = EpisodeChoiceStartRow();
  EnterCursorScreen("episode.bmp", EpisodeCursorX(Stage), EpisodeCursor.RowY(row), row, StateEpisodeChoice);
  MenuDownLatch = MenuUpLatch = false;
}
