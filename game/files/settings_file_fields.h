// The settings that only the settings file keeps (the other settings fields are in game_globals.h).
#pragma once

#include <cstdint>

extern uint8_t FullScreenSetting;    // 1 full screen, 0 window; the main edition only stores it
extern uint8_t SoftwareSyncSetting;  // read and written back, used by nothing else

void ResetSettingsFileFields();
