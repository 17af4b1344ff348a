// GameMain: every start-up step in order, the main loop, and the one way out that saves the settings.
#include "program/game_main.h"

#include <ctime>

#include "core/game_globals.h"
#include "core/game_random.h"
#include "core/platform_ops.h"
#include "display/game_display.h"
#include "display/start_up_pictures.h"
#include "files/app_folder.h"
#include "files/archive_registry.h"
#include "files/settings_file.h"
#include "input/input_mapping.h"
#include "menus/menu_screens.h"
#include "online/online_score_service.h"
#include "online/online_scores_waiting.h"
#include "program/frame_time.h"
#include "sound/sound_ops.h"
#include "sound/sound_table.h"
#include "stage/level_file.h"
#include "states/game_state_machine.h"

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
