// Fuzz target: any bytes as the main edition's settings file, read, shown on the options screen, written
// back and read again.
#include <cstddef>
#include <cstdint>

#include "game_fuzz_input.h"
#include "game_globals.h"
#include "menu_screens.h"
#include "settings_file.h"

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
