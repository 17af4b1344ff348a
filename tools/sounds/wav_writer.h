// Writes a mono signal as a RIFF/WAVE file: 16-bit PCM, "fmt " before "data", for the classic.
#pragma once

#include <string>

#include "tools/sounds/synth.h"

// False when the file cannot be written completely.
bool WriteWav(const std::string& path, const synth::Signal& samples);
