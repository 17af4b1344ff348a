// The launcher dialog before the game: play, quit, help pages, full screen and language.
#pragma once

#include <windows.h>

enum LauncherControl : int {
  LauncherDialogId = 101,
  LauncherBitmapId = 106,
  GameIconId = 107,
  LauncherPlay = 1000,
  LauncherQuit = 1002,
  LauncherHelp = 1005,
  LauncherFullscreen = 1006,
  LauncherEnglish = 1008,
  LauncherFrench = 1009,
  LauncherWebLabel = 1013,
};

// Ends with 1 for Play and 0 for Quit or the close box; the choices stay in the settings fields.
INT_PTR CALLBACK LauncherDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The captions and title in the language; another value changes nothing.
void SetLauncherCaptions(HWND dialog, int language);

// The help page of the language under the program's folder, or none for another value.
const char* HelpPageName(int language);
