// Switches of the sound layer that only the test hooks (platform/testing/sound_hooks.*) turn.
#pragma once
#include <atomic>

namespace platform {

struct SoundLayerHooks {
  std::atomic<bool> failDirectSoundCreate{false};  // DirectSoundCreate reports no driver
  std::atomic<int> failingLocks{0};                // the next this many Lock calls fail
};

SoundLayerHooks& SoundHooks();

}  // namespace platform
