// Fuzz target: any bytes as the main edition's settings file, read, shown on the options screen, written
// back and read again.
#include <cstddef>
#include <cstdint>

#include "game/core/game_globals.h"
#include "game/files/settings_file.h"
#include "game/menus/menu_screens.h"
#include "tests/fuzz/game_fuzz_input.h"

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
