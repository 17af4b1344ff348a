// The classic start-up in its fixed order, the message loop and the shut-down. A failed start-up
// step shows its box and ends with the sound stopped and the settings file scrambled again; only a
// failed sound start-up just switches sound off.
#include "classic_program.h"

#include <windows_dialogs.h>

#include "classic_sound.h"
#include "classic_state_machine.h"
#include "ddraw_display.h"
#include "dinput_keyboard.h"
#include "early_end.h"
#include "frame_drawing.h"
#include "frame_time.h"
#include "game_globals.h"
#include "game_window.h"
#include "internal_error.h"
#include "launcher_dialog.h"
#include "level_file.h"
#include "menu_screens.h"
#include "platform_ops.h"
#include "program_folder.h"
#include "settings_file.h"
#include "sound_table.h"
#include "surface_restore.h"

namespace {

// Shows the failure box over owner, which is null while no window exists yet, then runs
// StopBeforeEarlyEnd; the 0 it returns becomes RunClassicProgram's exit code.
int EndStartUp(HWND owner, const char* failure) {
  ReportInternalError(owner, failure);
  StopBeforeEarlyEnd();
  return 0;
}

}  // namespace

// Each pass handles every waiting message before it draws a frame. The result is the wParam of
// WM_QUIT, or, after StateQuit, of the last message taken (0 when none was, since message starts
// zeroed).
int RunMessageLoop() {
  MSG message = {};
  for (;;) {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) break;
      TranslateMessage(&message);
      DispatchMessageA(&message);
      continue;
    }
    // The quit state is only looked at when no message waits, so pending messages are still
    // dispatched first.
    if (GameState == StateQuit) break;
    // Order of a frame: the composed background resets the back buffer, UpdateGame draws over it,
    // and ShowFrame presents it.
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
  // A launcher result of 0 ends the program before any window or device is made.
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
  // Sound failing is not fatal: effects and music are still loaded, and only SoundEnabled records
  // the failure.
  if (!StartSound(GameWindow)) SoundEnabled = false;
  LoadAllEffects(DataPath("sfx\\"));
  LoadMusic(DataPath("music\\"));
  // The fade level starts at the configured music volume.
  MusicFadeLevel = static_cast<float>(MusicVolume);
  if (!LoadStageTimes()) return EndStartUp(GameWindow, "Load game's times file Failed!");
  ResetMusicTrack();
  StartMusicTrack();
  EnterMainMenu();

  // Only this normal end saves the settings; the early ends go through StopBeforeEarlyEnd instead.
  const int exitCode = RunMessageLoop();
  SaveSettings();
  StopSound();
  ReleaseDeviceObjects(GameWindow);
  return exitCode;
}
