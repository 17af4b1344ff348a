// The launcher dialog's template and the resource table the layer's resource calls look up.
#include "classic/launcher/launcher_resources.h"

#include <windows.h>
#include <program_resources.h>

#include "classic/launcher/launcher_dialog.h"

namespace {

// The window style shared by the three push buttons.
constexpr DWORD PushButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The picture control's id of -1 means no code looks it up. Its text is the bitmap resource
// number, which SS_BITMAP displays. WS_GROUP on English starts the group that French joins, so
// checking one radio button clears the other.
const DialogItemTemplate LauncherItems[] = {
    {"STATIC", WS_CHILD | WS_VISIBLE | SS_BITMAP, -1, 5, 10, 133, 79, MAKEINTRESOURCEA(LauncherBitmapId)},
    {"BUTTON", PushButton, LauncherPlay, 220, 125, 50, 17, "Play"},
    {"BUTTON", PushButton, LauncherQuit, 160, 125, 50, 17, "Quit"},
    {"BUTTON", PushButton, LauncherHelp, 5, 125, 48, 17, "Help"},
    {"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, LauncherFullscreen, 10, 95, 73, 10,
     "Fullscreen"},
    {"BUTTON", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, LauncherEnglish, 90, 95, 44, 9, "English"},
    {"BUTTON", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, LauncherFrench, 90, 110, 44, 9, "Fran\xE7" "ais"},
    {"STATIC", WS_CHILD | WS_VISIBLE | SS_RIGHT, LauncherWebLabel, 60, 131, 69, 12, "www.quarvel.example"},
};

// DS_SETFONT makes the dialog use the font name and point size given here.
const DialogTemplate LauncherTemplate = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0, 0, 282, 146,
    "Welcome to QUARVEL!",
    "MS Sans Serif",
    8,
    LauncherItems,
    static_cast<int>(sizeof LauncherItems / sizeof LauncherItems[0]),
};

// Kept at namespace scope so the table outlives the registration, as the header requires of the
// bytes it points at.
ProgramResource Resources[3];

}  // namespace

// The three ids come from launcher_ids.h. The icon group's 107 is also the number that
// CreateGameWindow loads.
void RegisterLauncherResources(const void* bitmap, size_t bitmapSize, const void* icon, size_t iconSize) {
  Resources[0] = {RT_DIALOG, LauncherDialogId, &LauncherTemplate, sizeof LauncherTemplate};
  Resources[1] = {RT_BITMAP, LauncherBitmapId, bitmap, bitmapSize};
  Resources[2] = {RT_GROUP_ICON, GameIconId, icon, iconSize};
  RegisterProgramResources(Resources, 3);
}
