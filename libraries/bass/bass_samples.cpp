// Samples: WAV files read into one mixer voice per simultaneous play; a play takes a free voice, or with
// BASS_SAMPLE_OVER_POS the one that has played furthest, and fails otherwise.
#include "libraries/bass/bass_library.h"
#include "libraries/bass/wav_reader.h"

namespace {

const DWORD MaxVoices = 64;

}  // namespace

HSAMPLE WINAPI BASS_SampleLoad(BOOL memory, const void* file, DWORD offset, DWORD length, DWORD max, DWORD flags) {
  bass::Library& lib = bass::Lib();
  // Returns 0 before the library is initialized, and when max is 0 or above MaxVoices; max is the
  // number of voices, and so the number of plays that can sound at once.
  if (!lib.initialized || max == 0 || max > MaxVoices) return 0;
  std::vector<uint8_t> bytes;
  if (!bass::ReadSource(memory, file, offset, length, &bytes)) return 0;
  bass::Sample sample;
  auto pcm = std::make_shared<std::vector<uint8_t>>();
  // A file that ReadWav refuses returns 0 before any voice is made or any handle is taken.
  if (!bass::ReadWav(bytes.data(), bytes.size(), &sample.format, pcm.get())) return 0;
  sample.flags = flags;
  // The output mutex is held while the voices are made and the sample is stored in lib.samples.
  std::lock_guard<std::mutex> lock(bass::output::Mutex());
  for (DWORD i = 0; i < max; ++i) {
    sample.voices.push_back(bass::output::NewVoice(pcm, sample.format));  // one decoded copy for every voice
    sample.voiceChannel.push_back(0);
  }
  // The handle is taken only after all max voices exist, so a stored sample always has
  // voiceChannel the same size as voices.
  DWORD handle = bass::NextHandle(bass::HandleKind::Sample);
  lib.samples[handle] = std::move(sample);
  return handle;
}

HCHANNEL WINAPI BASS_SamplePlayEx(HSAMPLE handle, DWORD start, int frequency, int volume, int pan, BOOL loop) {
  bass::Library& lib = bass::Lib();
  auto found = lib.samples.find(handle);
  if (found == lib.samples.end()) return 0;
  bass::Sample& sample = found->second;
  std::lock_guard<std::mutex> lock(bass::output::Mutex());
  // chosen equal to the voice count means no voice was found; the loop stops at the first voice
  // that is not playing.
  size_t chosen = sample.voices.size();
  for (size_t i = 0; i < sample.voices.size() && chosen == sample.voices.size(); ++i)
    if (!bass::output::IsPlaying(*sample.voices[i])) chosen = i;
  if (chosen == sample.voices.size()) {
    if (!(sample.flags & BASS_SAMPLE_OVER_POS)) return 0;
    // When all voices are busy, the voice with the greatest position is taken, and a tie keeps the
    // lower index: with positions 100, 300 and 300, voice 1 is chosen.
    chosen = 0;
    for (size_t i = 1; i < sample.voices.size(); ++i)
      if (bass::output::Position(*sample.voices[i]) > bass::output::Position(*sample.voices[chosen])) chosen = i;
  }
  bass::Voice& voice = *sample.voices[chosen];
  DWORD frames = bass::output::Length(voice);
  // A loop of -1 defers to the sample's BASS_SAMPLE_LOOP flag; any other nonzero value loops.
  bool looping = loop == -1 ? (sample.flags & BASS_SAMPLE_LOOP) != 0 : loop != 0;
  // A negative volume becomes 100, and a pan below -100 becomes 0.
  bass::Channel play{handle, chosen, volume >= 0 ? volume : 100, pan >= -100 ? pan : 0};
  bass::SetGains(voice, play.volume, play.pan);
  // A start at or past the voice's length plays from 0, and a frequency of 0 or less is passed on
  // as 0.
  bass::output::Play(voice, double(start < frames ? start : 0), frequency > 0 ? DWORD(frequency) : 0, looping);
  // The channel of the voice's earlier play is dropped, so only the newest play on a voice keeps
  // an entry in lib.channels.
  if (sample.voiceChannel[chosen]) lib.channels.erase(sample.voiceChannel[chosen]);
  DWORD channel = bass::NextHandle(bass::HandleKind::Channel);
  sample.voiceChannel[chosen] = channel;
  lib.channels[channel] = play;
  return channel;
}
