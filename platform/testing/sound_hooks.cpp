// The sound layer's test hooks over its switches and the mixer's voices.
#include "platform/testing/sound_hooks.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "platform/directx/dsound/sound_layer_hooks.h"
#include "platform/directx/dsound/sound_mixer.h"

namespace test_hooks {

// Overwrites any earlier driver choice; it only matters when SDL next opens an audio device,
// because the path is read from the environment at that point.
void WriteSoundToFile(const std::string& rawFile) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", rawFile.c_str(), 1);
}

std::vector<int16_t> ReadWrittenSound(const std::string& rawFile) {
  std::ifstream in(rawFile, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An odd trailing byte is dropped; each pair is read low byte first and then as signed, so bytes
  // 0xFF 0xFF give -1.
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(uint16_t(uint8_t(bytes[2 * i]) | (uint8_t(bytes[2 * i + 1]) << 8)));
  return samples;
}

void FailDirectSoundCreate(bool fail) { platform::SoundHooks().failDirectSoundCreate = fail; }

void LoseAllSoundBuffers() {
  platform::SoundMixer& mixer = platform::SoundMixer::Instance();
  // Holds the mixer's own lock while every voice is marked lost and stopped.
  std::lock_guard<std::mutex> lock(mixer.Mutex());
  for (platform::MixVoice* voice : mixer.Voices()) {
    voice->lost = true;
    voice->playing = false;
  }
}

void FailNextSoundLocks(int count) { platform::SoundHooks().failingLocks = count; }

// Only the two failure switches go back; a file chosen by WriteSoundToFile stays in the
// environment.
void ResetSoundHooks() {
  FailDirectSoundCreate(false);
  FailNextSoundLocks(0);
}

}  // namespace test_hooks
