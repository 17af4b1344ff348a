// GameMain: every start-up step in order, the main loop, and the one way out that saves the settings.
#include "main_edition/program/game_main.h"

#include <ctime>

#include "engine/files/app_folder.h"
#include "engine/files/archive_registry.h"
#include "game/core/game_globals.h"
#include "game/core/game_random.h"
#include "game/core/platform_ops.h"
#include "game/files/settings_file.h"
#include "game/menus/menu_screens.h"
#include "game/online/online_scores_waiting.h"
#include "game/sound/sound_table.h"
#include "game/stage/level_file.h"
#include "game/states/game_state_machine.h"
#include "main_edition/display/game_display.h"
#include "main_edition/display/start_up_pictures.h"
#include "main_edition/input/input_mapping.h"
#include "main_edition/online/online_score_service.h"
#include "main_edition/program/frame_time.h"
#include "main_edition/sound/sound_ops.h"

namespace {

// Everything before the title menu; false when start-up ends early (any box has been shown).
bool StartUp() {
  if (!InitializeDdraw()) return ReportInternalError("InitializeDdraw Failed!");
  GameDisplay->SetCaption("Quarvel is Loading...");
  if (AddArchive(MakeAppPath("data.dat")) != 0) return false;  // quietly
  if (!LoadSurfaces()) return ReportInternalError("LoadSurfaces Failed!");
  if (!InitializeDInput()) return ReportInternalError("InitializeDInput Failed!");
  if (!AlwaysTrue()) SoundEnabled = false;
  LoadAllEffects(DataPath("sfx\\"));
  if (!LoadStageTimes()) return ReportInternalError("Load game's times file Failed!");
  SetMusicVolume(MusicVolume);
  SetEffectsVolume(EffectsVolume);
  ResetMusicTrack();
  StartMusicTrack();
  GameDisplay->SetCaption("Quarvel");
  GameDisplay->ResetView();
  ShowFetchingScores();
  FetchOnlineScores();
  EnterMainMenu();
  return true;
}

// A frame whose update sets StateQuit is still shown; the state is tested before the next pass.
void RunMainLoop() {
  if (GameDisplay->IsCloseRequested()) return;
  while (GameState != StateQuit) {
    GameDisplay->ResetView();
    UpdateFrameTime();
    UpdateGame();
    ShowFrame();
    if (GameDisplay->IsCloseRequested()) break;
  }
}

}  // namespace

int GameMain() {
  SeedGameRandom(uint32_t(std::time(nullptr)));
  InitAppFolder();
  LoadSettings();
  if (StartUp()) RunMainLoop();
  // LoadSettings left the file plain: it goes back to its stored form on every way out.
  SaveSettings();
  ShutdownGame();
  return 0;
}

void ShutdownGame() {
  ReleaseInput();
  DeleteAllPictures();
  FreeAllEffects();
  FreeMusic();
}
