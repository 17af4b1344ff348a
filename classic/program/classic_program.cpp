// The classic start-up in its fixed order, the message loop and the shut-down. A failed start-up
// step shows its box and ends with the sound stopped and the settings file scrambled again; only a
// failed sound start-up just switches sound off.
#include "classic/program/classic_program.h"

#include <windows.h>

#include "classic/display/ddraw_display.h"
#include "classic/display/frame_ops.h"
#include "classic/display/surface_restore.h"
#include "classic/input/input_mapping.h"
#include "classic/launcher/launcher_dialog.h"
#include "classic/program/data_path.h"
#include "classic/program/early_end.h"
#include "classic/program/frame_time.h"
#include "classic/program/game_window.h"
#include "classic/program/internal_error.h"
#include "classic/sound/sound_ops.h"
#include "classic/states/classic_state_machine.h"
#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/files/settings_file.h"
#include "game/menus/menu_screens.h"
#include "game/sound/sound_table.h"
#include "game/stage/level_file.h"

namespace {

// Shows the box, stops the sound and scrambles the settings file again. The 0 it returns is then
// returned by RunClassicProgram.
int EndStartUp(HWND owner, const char* failure) {
  ReportInternalError(owner, failure);
  StopBeforeEarlyEnd();
  return 0;
}

}  // namespace

int RunMessageLoop() {
  MSG message = {};
  for (;;) {
    // Every waiting message is handled first; a frame runs only when the queue is empty.
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) break;
      TranslateMessage(&message);
      DispatchMessageA(&message);
      continue;
    }
    // WM_CLOSE sets this state, so the loop can end here without seeing WM_QUIT.
    if (GameState == StateQuit) break;
    // The background is copied before the update draws over it, and the frame time is measured
    // before the update uses it.
    DrawBackground();
    UpdateFrameTime();
    UpdateGame(GameWindow);
    ShowFrame(GameWindow);
  }
  // After a WM_QUIT this is the code from PostQuitMessage. After the quit state it is whatever the
  // last message taken held.
  return static_cast<int>(message.wParam);
}

int RunClassicProgram(HINSTANCE instance, int show) {
  // Must come first: every DataPath call joins its name onto ProgramFolder.
  FillProgramFolder();
  LoadSettings();
  // Quit gives 0. Nothing has started yet, so only the settings file is put back.
  if (DialogBoxA(instance, MAKEINTRESOURCEA(LauncherDialogId), nullptr, LauncherDialogProc) == 0) {
    RestoreSettingsAtRest();
    return 0;
  }
  GameWindow = CreateGameWindow(instance);
  // There is no window yet, so the box has no owner.
  if (GameWindow == nullptr) return EndStartUp(nullptr, "CREATE WINDOW - IniApplication Failed!");
  ShowWindow(GameWindow, show);
  UpdateWindow(GameWindow);
  if (!InitializeDdraw(GameWindow)) return EndStartUp(GameWindow, "InitializeDdraw Failed!");
  if (!LoadSurfaces(GameWindow)) return EndStartUp(GameWindow, "LoadSurfaces Failed!");
  if (!InitializeDInput(GameWindow, instance)) return EndStartUp(GameWindow, "InitializeDInput Failed!");
  // The only start-up failure that is not fatal: the game runs on without sound.
  if (!StartSound(GameWindow)) SoundEnabled = false;
  LoadAllEffects(DataPath("sfx\\"));
  LoadMusic(DataPath("music\\"));
  // The music fade starts at the full music volume from the settings.
  MusicFadeLevel = static_cast<float>(MusicVolume);
  if (!LoadStageTimes()) return EndStartUp(GameWindow, "Load game's times file Failed!");
  ResetMusicTrack();
  StartMusicTrack();
  // Entering the main menu before the loop gives the first frame its state and screen.
  EnterMainMenu();

  const int exitCode = RunMessageLoop();
  // The normal end saves the settings instead of scrambling them. ReleaseDeviceObjects may already
  // have run from WM_DESTROY and then finds nothing left.
  SaveSettings();
  StopSound();
  ReleaseDeviceObjects(GameWindow);
  return exitCode;
}
