// The widths at which each edition's settings layout holds its fields in memory: ints and bytes in
// the main edition, 16- and 32-bit ints in the classic's. A stored number keeps its field's low bits.
#pragma once

#include <cstdint>

#ifdef QUARVEL_CLASSIC_EDITION
using NumberSetting = int16_t;  // Language, EpisodeProgress, Difficulty and both volumes
using FlagSetting = int32_t;    // HelpTextsOn, FullScreenSetting and SoftwareSyncSetting
#else
using NumberSetting = int32_t;
using FlagSetting = uint8_t;    // stored as its unsigned value 0..255
#endif
