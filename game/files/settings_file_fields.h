// The settings that only the settings file keeps (the other settings fields are in game_globals.h).
#pragma once

#include "game/files/settings_field_widths.h"

extern FlagSetting FullScreenSetting;    // 1 full screen, 0 window; the main edition only stores it
extern FlagSetting SoftwareSyncSetting;  // read and written back, used by nothing else

void ResetSettingsFileFields();
