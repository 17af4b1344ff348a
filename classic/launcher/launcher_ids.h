// The launcher's resource and control numbers, shared by its code and the program's resource script
// (plain #defines, which the resource compiler reads too).
#pragma once

#define LauncherDialogId 101
#define LauncherBitmapId 106
#define GameIconId 107

#define LauncherPlay 1000
#define LauncherQuit 1002
#define LauncherHelp 1005
#define LauncherFullscreen 1006
#define LauncherEnglish 1008
#define LauncherFrench 1009
#define LauncherWebLabel 1013
