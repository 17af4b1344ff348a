// Fuzz target: any bytes as the classic edition's settings file (with its score table), read, written
// back and read again, then the music fade run from the volume it gives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "classic/program/data_path.h"
#include "classic/sound/sound_ops.h"
#include "game/core/game_globals.h"
#include "game/files/settings_file.h"
#include "game/sound/sound_table.h"
#include "tests/fuzz/input_file.h"

namespace {

std::string folder;

void RemoveFolder() { std::filesystem::remove_all(folder); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (folder.empty()) {
    folder = ScratchPath("quarvel_classic_settings_fuzz");
    std::filesystem::create_directories(folder + "/mosk");
    std::snprintf(ProgramFolder, sizeof ProgramFolder, "%s/", folder.c_str());
    std::atexit(RemoveFolder);
  }
  ResetGameModule();
  SoundEnabled = false;
  if (!WriteInputFile((folder + "/mosk/quarvel.cfg").c_str(), data, size)) return 0;
  LoadSettings();
  SaveSettings();
  LoadSettings();
  MusicFadeLevel = float(MusicVolume);
  for (int step = 0; step < 3; ++step) FadeMusic(40.0f);
  return 0;
}
