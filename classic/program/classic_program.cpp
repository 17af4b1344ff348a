// The classic start-up in its fixed order, the message loop and the shut-down. A failed start-up
// step shows its box and ends with the sound stopped and the settings file scrambled again; only a
// failed sound start-up just switches sound off.
#include "program/classic_program.h"

#include <windows.h>

#include "core/game_globals.h"
#include "core/platform_ops.h"
#include "display/ddraw_display.h"
#include "display/frame_drawing.h"
#include "display/surface_restore.h"
#include "files/settings_file.h"
#include "input/dinput_keyboard.h"
#include "launcher/launcher_dialog.h"
#include "menus/menu_screens.h"
#include "program/early_end.h"
#include "program/frame_time.h"
#include "program/game_window.h"
#include "program/internal_error.h"
#include "program/program_folder.h"
#include "sound/classic_sound.h"
#include "sound/sound_table.h"
#include "stage/level_file.h"
#include "states/classic_state_machine.h"

namespace {

int EndStartUp(HWND owner, const char* failure) {
  ReportInternalError(owner, failure);
  StopBeforeEarlyEnd();
  return 0;
}

}  // namespace

int RunMessageLoop() {
  MSG message = {};
  for (;;) {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) break;
      TranslateMessage(&message);
      DispatchMessageA(&message);
      continue;
    }
    if (GameState == StateQuit) break;
    DrawBackground();
    UpdateFrameTime();
    UpdateGame(GameWindow);
    ShowFrame(GameWindow);
  }
  return static_cast<int>(message.wParam);
}

int RunClassicProgram(HINSTANCE instance, int show) {
  FillProgramFolder();
  LoadSettings();
  if (DialogBoxA(instance, MAKEINTRESOURCEA(LauncherDialogId), nullptr, LauncherDialogProc) == 0) {
    RestoreSettingsAtRest();
    return 0;
  }
  GameWindow = CreateGameWindow(instance);
  if (GameWindow == nullptr) return EndStartUp(nullptr, "CREATE WINDOW - IniApplication Failed!");
  ShowWindow(GameWindow, show);
  UpdateWindow(GameWindow);
  if (!InitializeDdraw(GameWindow)) return EndStartUp(GameWindow, "InitializeDdraw Failed!");
  if (!LoadSurfaces(GameWindow)) return EndStartUp(GameWindow, "LoadSurfaces Failed!");
  if (!InitializeDInput(GameWindow, instance)) return EndStartUp(GameWindow, "InitializeDInput Failed!");
  if (!StartSound(GameWindow)) SoundEnabled = false;
  LoadAllEffects(DataPath("sfx\\"));
  LoadMusic(DataPath("music\\"));
  MusicFadeLevel = static_cast<float>(MusicVolume);
  if (!LoadStageTimes()) return EndStartUp(GameWindow, "Load game's times file Failed!");
  ResetMusicTrack();
  StartMusicTrack();
  EnterMainMenu();

  const int exitCode = RunMessageLoop();
  SaveSettings();
  StopSound();
  ReleaseDeviceObjects(GameWindow);
  return exitCode;
}
