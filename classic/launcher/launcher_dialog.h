// The launcher dialog before the game: play, quit, help pages, full screen and language.
#pragma once

#include <windows.h>

#include "classic/launcher/launcher_ids.h"

// Ends with 1 for Play and 0 for Quit or the close box; the choices stay in the settings fields.
INT_PTR CALLBACK LauncherDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The captions and title in the language; another value changes nothing.
void SetLauncherCaptions(HWND dialog, int language);

// The help page of the language under the program's folder, or none for another value.
const char* HelpPageName(int language);
