// Load-time values of the settings that only the settings file keeps.
#include "files/settings_file_fields.h"

uint8_t FullScreenSetting = 1;
uint8_t SoftwareSyncSetting = 1;

void ResetSettingsFileFields() {
  FullScreenSetting = 1;
  SoftwareSyncSetting = 1;
}
