// Entry functions of the five menu screens: each replaces the screen picture and sets up the cursor.
// Kept apart from the per-frame parts because an edition that composes screens once has its own.
#include "game_globals.h"
#include "game_objects.h"
#include "menu_screens.h"
#include "menu_state.h"

namespace {

void LoadScreenPicture(const char* name) {
  DeletePicture(EpisodeBackgroundSurface);
  EpisodeBackgroundSurface = LoadPicture(nullptr, name, ScreenWidth, ScreenHeight);
}

bool IsValidLastEpisode() { return LastEpisode >= 1 && LastEpisode <= EpisodeCount; }
bool IsValidLastStage() { return LastStage >= 1 && LastStage <= StagesPerEpisode; }

}  // namespace

void EnterMainMenu() {
  ObjectsEnabled = true;
  LoadScreenPicture("pres.bmp");
  FreeAllObjects();
  CreateObject(ObjMenuCursor, 418, 258);
  MenuItem = 0;
  MenuDownLatch = MenuUpLatch = false;
  EnterLatch = false;
  GameState = StateTitleMenu;
}

void EnterHelp() {
  LoadScreenPicture("help.bmp");
  EnterLatch = false;
  GameState = StateHelp;
}

void EnterOptions() {
  LoadScreenPicture("options.bmp");
  EnterLatch = false;
  FreeAllObjects();
  CreateObject(ObjMenuCursor, 290, 270);
  MenuItem = 0;
  GameState = StateOptions;
}

void EnterCredits() {
  LoadScreenPicture("credit.bmp");
  EnterLatch = false;
  GameState = StateCredits;
}

void EnterEpisodeChoice() {
  LoadScreenPicture("episode.bmp");
  EnterLatch = false;
  FreeAllObjects();
  if (IsValidLastStage()) {
    Stage = LastStage;
  } else {
    Stage = ChoosableStage(EpisodeProgress[0]);
  }
  const int row = IsValidLastEpisode() ? LastEpisode - 1 : 0;
  CreateObject(ObjMenuCursor, 215 + StageBoxOffset(Stage), 247 + 35 * row);
  MenuItem = row;
  MenuDownLatch = MenuUpLatch = false;
  GameState = StateEpisodeChoice;
}
