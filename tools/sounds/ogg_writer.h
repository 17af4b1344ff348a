// Encodes a mono signal as Ogg Vorbis through libvorbisenc, for the main edition.
#pragma once

#include <string>

#include "tools/sounds/synth.h"

// The stream serial is fixed so that the same signal always gives the same bytes.
// False when encoding or writing fails.
bool WriteOgg(const std::string& path, const synth::Signal& samples, int serial, const std::string& title);
