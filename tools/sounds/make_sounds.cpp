// Writes the fourteen effects into <folder>/sfx/: Ogg Vorbis for the main edition, WAV for the
// classic. Usage: make_sounds <program folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/sounds/effects.h"
#include "tools/sounds/ogg_writer.h"
#include "tools/sounds/wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  // Every effect lands in <program folder>/sfx/.
  const std::string folder = std::string(argv[1]) + "/sfx/";
  std::error_code error;
  // The error_code form reports failure without throwing; an existing folder is not an error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  std::vector<Effect> effects = MakeEffects();
  // id is the effect's place in MakeEffects' order.
  for (size_t id = 0; id < effects.size(); ++id) {
    const Effect& effect = effects[id];
    // Each effect passes a different number to WriteOgg, offset by its id; the Ogg is written
    // first, and a failure skips the WAV and stops, leaving earlier files in place.
    if (!WriteOgg(folder + effect.name + ".ogg", effect.samples, 0x5156 + static_cast<int>(id), effect.name) ||
        !WriteWav(folder + effect.name + ".wav", effect.samples)) {
      std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), effect.name.c_str());
      return 1;
    }
  }
  return 0;
}
