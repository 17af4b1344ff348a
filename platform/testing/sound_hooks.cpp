// The sound layer's test hooks over its switches and the mixer's voices.
#include "sound_hooks.h"

#include "directx/sound_layer_hooks.h"
#include "directx/sound_mixer.h"

namespace test_hooks {

void FailDirectSoundCreate(bool fail) { platform::SoundHooks().failDirectSoundCreate = fail; }

void LoseAllSoundBuffers() {
  platform::SoundMixer& mixer = platform::SoundMixer::Instance();
  std::lock_guard<std::mutex> lock(mixer.Mutex());
  for (platform::MixVoice* voice : mixer.Voices()) {
    voice->lost = true;
    voice->playing = false;
  }
}

void FailNextSoundLocks(int count) { platform::SoundHooks().failingLocks = count; }

void ResetSoundHooks() {
  FailDirectSoundCreate(false);
  FailNextSoundLocks(0);
}

}  // namespace test_hooks
