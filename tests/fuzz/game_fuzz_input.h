// For the fuzz targets of the game's file readers: the game module back at its load-time state over the
// recording platform, and the input written as one of the game's data files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/game_globals.h"
#include "tests/fuzz/input_file.h"
#include "tests/support/recording_platform.h"

inline void RemoveGameFuzzFolder() { TestPlatform().RemoveDataFolder(); }

// Resets the module and the platform's logs (one data folder serves the whole run), then writes the
// input as the data file of that name.
inline void StartGameFuzzInput(const char* dataFileName, const uint8_t* data, size_t size) {
  static const bool folderMade =
      (ScratchFolder(), TestPlatform().Reset(), std::atexit(RemoveGameFuzzFolder), true);
  (void)folderMade;
  ResetGameModule();
  RecordingPlatform& platform = TestPlatform();
  platform.draws.clear();
  platform.sounds.clear();
  platform.pictureLoads.clear();
  platform.deletedPictures.clear();
  platform.errors.clear();
  platform.dataPathRequests.clear();
  platform.SetInputScript({});
  WriteDataFile(dataFileName, std::string(reinterpret_cast<const char*>(data), size));
}
