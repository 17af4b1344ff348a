// Fuzz target: any bytes as the main edition's settings file, read, shown on the options screen, written
// back and read again.
#include <cstddef>
#include <cstdint>

#include "core/game_globals.h"
#include "files/settings_file.h"
#include "game_fuzz_input.h"
#include "menus/menu_screens.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartGameFuzzInput(SettingsFileName, data, size);
  LoadSettings();
  EnterOptions();
  UpdateOptionsScreen(0);
  SaveSettings();
  LoadSettings();
  ResetGameModule();
  return 0;
}
