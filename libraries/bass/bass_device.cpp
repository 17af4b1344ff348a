// The library's start and end on the system's audio output, the channel calls that take either a
// sample play or a module, and the reading of what samples and modules are loaded from.
#include <crt_win.h>
#include <stdio.h>

#include <algorithm>

#include "libraries/bass/bass_library.h"

namespace bass {

// There is one Library for the process, built on first use.
Library& Lib() {
  static Library library;
  return library;
}

// The kind sits in the top 4 bits and the serial in the low 28, so Music with serial 5 gives
// 0x30000005.
DWORD NextHandle(HandleKind kind) { return MakeHandle(kind, Lib().nextSerial++); }

void SetGains(Voice& voice, int volume, int pan) {
  // Pan attenuates only the opposite side: volume 50 and pan 40 give left 0.5 × 0.6 = 0.3 and
  // right 0.5.
  float gain = float(std::clamp(volume, 0, 100)) / 100.0f;
  pan = std::clamp(pan, -100, 100);
  output::SetGains(voice, gain * (pan > 0 ? float(100 - pan) / 100.0f : 1.0f),
                   gain * (pan < 0 ? float(100 + pan) / 100.0f : 1.0f));
}

bool ReadSource(BOOL memory, const void* file, DWORD offset, DWORD length, std::vector<uint8_t>* bytes) {
  const long MaxSourceBytes = long(64) << 20;
  if (!file) return false;
  if (memory) {
    if (length == 0) return false;
    const uint8_t* start = static_cast<const uint8_t*>(file) + offset;
    bytes->assign(start, start + length);
    return true;
  }
  FILE* f = CrtFopen(static_cast<const char*>(file), "rb");
  if (!f) return false;
  // The call fails for a file whose size can't be found, one over 64 MiB, or one shorter than
  // offset.
  long size = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
  bool fits = size >= 0 && size <= MaxSourceBytes && offset <= DWORD(size);
  if (fits) {
    // Length 0 reads to the end, and a length past the end is cut there. For example, size 1000,
    // offset 200 and length 900 read 800 bytes.
    long end = length ? std::min(size, long(offset) + long(length)) : size;
    bytes->resize(size_t(end - long(offset)));
    fits = fseek(f, long(offset), SEEK_SET) == 0 && fread(bytes->data(), 1, bytes->size(), f) == bytes->size();
  }
  fclose(f);
  return fits;
}

namespace {

// The play of a channel handle while it still holds its voice, or null for ended and stale handles.
Voice* VoiceOf(DWORD channel) {
  auto c = Lib().channels.find(channel);
  if (c == Lib().channels.end()) return nullptr;
  Sample& sample = Lib().samples[c->second.sample];
  // The sample's voice may since have been taken over by a later play, which makes this handle
  // stale.
  if (sample.voiceChannel[c->second.voice] != channel) return nullptr;
  Voice* voice = sample.voices[c->second.voice];
  return output::IsPlaying(*voice) ? voice : nullptr;
}

}  // namespace
}  // namespace bass

DWORD WINAPI BASS_GetVersion(void) { return BASS_VERSION_NUMBER; }

BOOL WINAPI BASS_Init(int device, DWORD, DWORD, HWND) {
  bass::Library& lib = bass::Lib();
  // Only device -1 or 1 is accepted, and only once until BASS_Free.
  if (lib.initialized || (device != -1 && device != 1)) return FALSE;
  if (!bass::output::Open()) return FALSE;
  lib.initialized = true;
  return TRUE;
}

BOOL WINAPI BASS_Set3DFactors(float, float, float) { return bass::Lib().initialized ? TRUE : FALSE; }

BOOL WINAPI BASS_Start(void) { return bass::Lib().initialized ? TRUE : FALSE; }

void WINAPI BASS_Free(void) {
  bass::Library& lib = bass::Lib();
  if (!lib.initialized) return;
  // Music is freed first, which stops its refill thread, before the sample voices are deleted
  // under the output lock.
  bass::FreeAllMusic();
  {
    std::lock_guard<std::mutex> lock(bass::output::Mutex());
    for (auto& entry : lib.samples)
      for (bass::Voice* voice : entry.second.voices) bass::output::DeleteVoice(voice);
  }
  lib.samples.clear();
  lib.channels.clear();
  lib.initialized = false;
  bass::output::Close();
}

BOOL WINAPI BASS_ChannelStop(DWORD handle) {
  if (bass::KindOf(handle) == bass::HandleKind::Music) return bass::StopMusic(handle) ? TRUE : FALSE;
  std::lock_guard<std::mutex> lock(bass::output::Mutex());
  bass::Voice* voice = bass::VoiceOf(handle);
  // The channel entry is dropped even when its play had already ended, so the handle stops
  // working. FALSE then reports that nothing was playing.
  bass::Lib().channels.erase(handle);
  if (!voice) return FALSE;
  bass::output::Stop(*voice);
  return TRUE;
}

BOOL WINAPI BASS_ChannelSetAttributes(DWORD handle, int frequency, int volume, int pan) {
  if (bass::KindOf(handle) == bass::HandleKind::Music) return bass::SetMusicAttributes(handle, volume, pan) ? TRUE : FALSE;
  std::lock_guard<std::mutex> lock(bass::output::Mutex());
  bass::Voice* voice = bass::VoiceOf(handle);
  if (!voice) return FALSE;
  // A negative frequency, volume -1 and a pan below -100 each keep their setting. Volume and pan
  // are stored on the channel, so a later call that changes one keeps the other.
  if (frequency >= 0) bass::output::SetFrequency(*voice, DWORD(frequency));
  bass::Channel& channel = bass::Lib().channels[handle];
  if (volume >= 0) channel.volume = volume;
  if (pan >= -100) channel.pan = pan;
  bass::SetGains(*voice, channel.volume, channel.pan);
  return TRUE;
}
