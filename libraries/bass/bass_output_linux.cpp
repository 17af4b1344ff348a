// The sound library's output on Linux: its voices are voices of the layer's one software mixer, the
// device that DirectSound plays through too.
#include "libraries/bass/bass_output.h"

#include <string.h>

#include "platform/directx/dsound/sound_mixer.h"

namespace bass {

// Wraps the mixer's voice, so once added, the Voice is what the mixer reads from.
struct Voice {
  platform::MixVoice mix;
};

namespace output {

bool Open() { return platform::SoundMixer::Instance().OpenDevice(); }

void Close() { platform::SoundMixer::Instance().CloseDevice(); }

int Rate() { return platform::SoundMixer::DeviceRate(); }

bool IsPlayable(const WAVEFORMATEX& format) { return platform::IsMixableFormat(format); }

std::mutex& Mutex() { return platform::SoundMixer::Instance().Mutex(); }

Voice* NewVoice(std::shared_ptr<std::vector<uint8_t>> bytes, const WAVEFORMATEX& format) {
  Voice* voice = new Voice();
  voice->mix.data = std::move(bytes);
  voice->mix.format = format;
  // The voice joins the mixer at once. The caller holds Mutex(), so the mixer cannot see its
  // fields half set.
  platform::SoundMixer::Instance().Add(&voice->mix);
  return voice;
}

void DeleteVoice(Voice* voice) {
  if (!voice) return;
  // The voice is removed from the mixer before deletion, so no later mix reads freed memory.
  platform::SoundMixer::Instance().Remove(&voice->mix);
  delete voice;
}

// Play only sets the fields the mixer reads; frequency 0 is stored as given.
void Play(Voice& voice, double frame, DWORD frequency, bool looping) {
  voice.mix.frame = frame;
  voice.mix.frequency = frequency;
  voice.mix.looping = looping;
  voice.mix.playing = true;
}

void Stop(Voice& voice) { voice.mix.playing = false; }

bool IsPlaying(const Voice& voice) { return voice.mix.playing; }

double Position(const Voice& voice) { return voice.mix.frame; }

// The length in frames of the voice's bytes, as the mixer counts them.
DWORD Length(const Voice& voice) { return voice.mix.FrameCount(); }

void SetFrequency(Voice& voice, DWORD frequency) { voice.mix.frequency = frequency; }

void SetGains(Voice& voice, float left, float right) {
  voice.mix.leftGain = left;
  voice.mix.rightGain = right;
}

void Write(Voice& voice, size_t offset, const void* bytes, size_t size) {
  // Copies into the bytes shared with the mixer. The caller keeps offset + size within them, as
  // Render does by splitting its writes at the ring's end.
  memcpy(voice.mix.data->data() + offset, bytes, size);
}

}  // namespace output
}  // namespace bass
