// Samples: WAV files read into one mixer voice per simultaneous play; a play takes a free voice, or with
// BASS_SAMPLE_OVER_POS the one that has played furthest, and fails otherwise.
#include "bass/bass_library.h"
#include "bass/wav_reader.h"

namespace {

const DWORD kMaxVoices = 64;

}  // namespace

HSAMPLE WINAPI BASS_SampleLoad(BOOL memory, const void* file, DWORD offset, DWORD length, DWORD max, DWORD flags) {
  bass::Library& lib = bass::Lib();
  // max is the number of voices, from 1 to 64; a refused load returns handle 0.
  if (!lib.initialized || max == 0 || max > kMaxVoices) return 0;
  std::vector<uint8_t> bytes;
  if (!bass::ReadSource(memory, file, offset, length, &bytes)) return 0;
  bass::Sample sample;
  // The decoded PCM is held once, in a shared pointer that every voice of the sample points to.
  auto pcm = std::make_shared<std::vector<uint8_t>>();
  if (!bass::ReadWav(bytes.data(), bytes.size(), &sample.format, pcm.get())) return 0;
  sample.flags = flags;
  platform::SoundMixer& mixer = platform::SoundMixer::Instance();
  // The lock is held while voices join the mixer, which reads its voice list under the same mutex.
  std::lock_guard<std::mutex> lock(mixer.Mutex());
  for (DWORD i = 0; i < max; ++i) {
    auto voice = std::make_unique<platform::MixVoice>();
    voice->data = pcm;  // one decoded copy for every voice
    voice->format = sample.format;
    mixer.Add(voice.get());
    sample.voices.push_back(std::move(voice));
    // A voiceChannel entry of 0 means the voice has no channel handle yet.
    sample.voiceChannel.push_back(0);
  }
  DWORD handle = bass::NextHandle(bass::HandleKind::Sample);
  lib.samples[handle] = std::move(sample);
  return handle;
}

HCHANNEL WINAPI BASS_SamplePlayEx(HSAMPLE handle, DWORD start, int frequency, int volume, int pan, BOOL loop) {
  bass::Library& lib = bass::Lib();
  auto found = lib.samples.find(handle);
  if (found == lib.samples.end()) return 0;
  bass::Sample& sample = found->second;
  std::lock_guard<std::mutex> lock(platform::SoundMixer::Instance().Mutex());
  // chosen equals the voice count until an idle voice is found, and the loop stops at the first
  // one.
  size_t chosen = sample.voices.size();
  for (size_t i = 0; i < sample.voices.size() && chosen == sample.voices.size(); ++i)
    if (!sample.voices[i]->playing) chosen = i;
  if (chosen == sample.voices.size()) {
    if (!(sample.flags & BASS_SAMPLE_OVER_POS)) return 0;
    // Each voice is busy, so the one furthest along is taken over; for frames 10, 40 and 40 the
    // lower index, 1, wins the tie.
    chosen = 0;
    for (size_t i = 1; i < sample.voices.size(); ++i)
      if (sample.voices[i]->frame > sample.voices[chosen]->frame) chosen = i;
  }
  platform::MixVoice& voice = *sample.voices[chosen];
  DWORD frames = voice.FrameCount();
  // A start at or past the end plays from frame 0.
  voice.frame = double(start < frames ? start : 0);
  voice.frequency = frequency > 0 ? DWORD(frequency) : 0;
  // A loop of -1 takes the BASS_SAMPLE_LOOP flag given at load time.
  voice.looping = loop == -1 ? (sample.flags & BASS_SAMPLE_LOOP) != 0 : loop != 0;
  // A negative volume becomes 100, and a pan below -100 becomes 0.
  bass::Channel play{handle, chosen, volume >= 0 ? volume : 100, pan >= -100 ? pan : 0};
  bass::SetGains(voice, play.volume, play.pan);
  voice.playing = true;
  // The handle of the earlier play on this voice is dropped, so that handle no longer reaches the
  // voice.
  if (sample.voiceChannel[chosen]) lib.channels.erase(sample.voiceChannel[chosen]);
  DWORD channel = bass::NextHandle(bass::HandleKind::Channel);
  sample.voiceChannel[chosen] = channel;
  lib.channels[channel] = play;
  return channel;
}
