// LauncherDialogProc and its captions. Spanish can be chosen only through the settings file.
#include "classic/launcher/launcher_dialog.h"

#include <windows.h>
#include <shellapi.h>

#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/files/settings_file_fields.h"

namespace {

// The field order must match the order of the texts in each CaptionsByLanguage row.
struct LauncherCaptions {
  const char* help;
  const char* quit;
  const char* play;
  const char* fullscreen;
  const char* title;
};

// Indexed by Language: 0 English, 1 French, 2 Spanish. The rows stay in the same order as
// HelpPages.
constexpr LauncherCaptions CaptionsByLanguage[] = {
    {"Help", "Quit", "Play", "Fullscreen", "Welcome to QUARVEL"},
    {"Aide", "Quitter", "Jouer", "Plein ecran", "QUARVEL"},
    {"Ayuda", "Parado", "Juego", "Pantalla completa", "El juego QUARVEL"},
};
// Sizes HelpPages and bounds both lookups, so adding a language needs a row here and a page there.
constexpr int LanguageCount = sizeof CaptionsByLanguage / sizeof CaptionsByLanguage[0];

constexpr const char* HelpPages[LanguageCount] = {"help\\eng\\index.html", "help\\fr\\index.html",
                                                  "help\\esp\\index.html"};

// Centres from the outer window rectangle. For example, a 400-pixel-wide dialog on a 1024-pixel
// screen gets left (1024 - 400) / 2 = 312.
void CentreOnScreen(HWND dialog) {
  RECT rect;
  GetWindowRect(dialog, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  MoveWindow(dialog, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
             width, height, FALSE);
}

// The global is set before the captions, so a later Help click opens the page of the new language.
void ChooseLanguage(HWND dialog, int language) {
  Language = language;
  SetLauncherCaptions(dialog, language);
}

// TRUE marks the control as handled. FALSE leaves the message to the dialog manager's default
// handling.
INT_PTR OnCommand(HWND dialog, int control) {
  switch (control) {
    case LauncherPlay: EndDialog(dialog, 1); return TRUE;
    case LauncherQuit: EndDialog(dialog, 0); return TRUE;
    case LauncherHelp:
      // An out-of-range Language gives no page, and Help then does nothing.
      if (const char* page = HelpPageName(Language))
        ShellExecuteA(dialog, "open", DataPath(page), nullptr, nullptr, SW_SHOWNORMAL);
      return TRUE;
    // The check box is BS_AUTOCHECKBOX and flips its own mark, so each click flips the setting
    // with it.
    case LauncherFullscreen: FullScreenSetting = FullScreenSetting != 0 ? 0 : 1; return TRUE;
    // Only English and French have buttons, so these two cases are the only way the launcher
    // changes Language.
    case LauncherEnglish: ChooseLanguage(dialog, 0); return TRUE;
    case LauncherFrench: ChooseLanguage(dialog, 1); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

const char* HelpPageName(int language) {
  return language >= 0 && language < LanguageCount ? HelpPages[language] : nullptr;
}

void SetLauncherCaptions(HWND dialog, int language) {
  // An out-of-range language leaves the captions as they were.
  if (language < 0 || language >= LanguageCount) return;
  const LauncherCaptions& captions = CaptionsByLanguage[language];
  SetDlgItemTextA(dialog, LauncherHelp, captions.help);
  SetDlgItemTextA(dialog, LauncherQuit, captions.quit);
  SetDlgItemTextA(dialog, LauncherPlay, captions.play);
  SetDlgItemTextA(dialog, LauncherFullscreen, captions.fullscreen);
  SetWindowTextA(dialog, captions.title);
}

INT_PTR CALLBACK LauncherDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // Shows the full-screen choice loaded from the settings before the dialog opened.
      CheckDlgButton(dialog, LauncherFullscreen, FullScreenSetting != 0 ? BST_CHECKED : BST_UNCHECKED);
      CentreOnScreen(dialog);
      SetLauncherCaptions(dialog, Language);
      // When Language is 2, neither radio button gets checked.
      if (Language == 0) CheckRadioButton(dialog, LauncherEnglish, LauncherFrench, LauncherEnglish);
      if (Language == 1) CheckRadioButton(dialog, LauncherEnglish, LauncherFrench, LauncherFrench);
      return TRUE;
    case WM_COMMAND:
      // Only the control id in the low word is used; the notification code in the high word is
      // ignored.
      return OnCommand(dialog, LOWORD(wParam));
    case WM_CLOSE:
      // The close box ends with 0, the same as Quit.
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}
