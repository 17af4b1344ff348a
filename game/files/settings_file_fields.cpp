// Load-time values of the settings that only the settings file keeps.
#include "game/files/settings_file_fields.h"

FlagSetting FullScreenSetting = 1;
FlagSetting SoftwareSyncSetting = 1;

void ResetSettingsFileFields() {
  FullScreenSetting = 1;
  SoftwareSyncSetting = 1;
}
