// Turns the bytes of a module file (IT, XM, S3M or MOD) into a DUMB module for the sound library's music.
#pragma once
#include <stdint.h>

#include <vector>

#include <dumb.h>

namespace bass {

// The first of the IT, XM, S3M and MOD readers that accepts the bytes, without DUMB's run through the
// song, so that the time taken follows the size alone; null when none does and for a module whose
// header gives a zero speed or tempo.
DUH* ReadModule(const std::vector<uint8_t>& bytes);

}  // namespace bass
