// KSoundPlayer's samples: WAV files read whole and scanned, Ogg Vorbis decoded whole with vorbisfile,
// copied into every voice at load; playing rewinds the next voice and starts it.
#include <vorbis/vorbisfile.h>
#include <crt_win.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/sound/sound_player.h"
#include "engine/sound/wav_parser.h"

namespace {

constexpr int OggScratchBytes = 65536;
constexpr DWORD FilePadding = 1024;

// Opens the file and hands it to vorbisfile; on success the file belongs to vf.
bool OpenOgg(const char* path, OggVorbis_File* vf) {
  FILE* file = CrtFopen(path, "rb");
  if (!file) return false;
  if (ov_open(file, vf, nullptr, 0) != 0) {
    std::fclose(file);  // a refused file stays the caller's
    return false;
  }
  return true;
}

}  // namespace

bool KSoundPlayer::LoadSample(const char* path, int newVolume, bool newLoop, short newVoices) {
  StopStreamThread();
  FreeModule();
  FreeData();
  loop = newLoop ? 1 : 0;
  volume = newVolume;
  voiceCount = newVoices < 1 ? 1 : (newVoices > MaxVoices ? MaxVoices : newVoices);
  currentVoice = 0;
  if (!path) return false;
  if (std::strstr(path, ".ogg")) return LoadOggSample(path);

  DWORD size = 0;
  if (!ReadWholeFile(path, &size)) return false;
  WavLayout layout;
  if (!ParseWav(fileData, size, &layout) || !layout.hasFormat) {
    FreeData();
    return false;
  }
  std::memcpy(&sampleFormat, fileData + layout.formatOffset, 16);
  sampleFormat.cbSize = 0;
  format = &sampleFormat;
  pcm = fileData + layout.pcmOffset;
  pcmSize = layout.pcmSize;
  return FillVoices(pcmSize);
}

bool KSoundPlayer::ReadWholeFile(const char* path, DWORD* size) {
  FILE* file = CrtFopen(path, "rb");
  if (!file) return false;
  long end = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) end = std::ftell(file);
  bool ok = end > 0 && end <= long(0x7FFFFFFF - FilePadding) && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    fileData = static_cast<BYTE*>(std::calloc(size_t(end) + FilePadding, 1));
    ok = fileData && std::fread(fileData, 1, size_t(end), file) == size_t(end);
  }
  std::fclose(file);
  if (!ok) {
    FreeData();
    return false;
  }
  *size = DWORD(end);
  return true;
}

bool KSoundPlayer::LoadOggSample(const char* path) {
  FreeData();
  OggVorbis_File vf;
  if (!OpenOgg(path, &vf)) return false;
  vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
    ov_clear(&vf);
    return false;
  }
  const WORD channels = WORD(info->channels);
  const DWORD rate = DWORD(info->rate);
  // One decoding pass straight into the block the player keeps, grown as it fills: realloc leaves the new
  // part unset, which the decoder writes, and moves large blocks by remapping their pages.
  size_t capacity = 0, used = 0;
  int section = 0;
  bool decoded = false;
  for (;;) {
    if (capacity - used < size_t(OggScratchBytes)) {
      const size_t grown = capacity * 2 + OggScratchBytes;
      BYTE* larger = static_cast<BYTE*>(std::realloc(fileData, grown));
      if (!larger) break;
      fileData = larger;
      capacity = grown;
    }
    long got = ov_read(&vf, reinterpret_cast<char*>(fileData) + used, OggScratchBytes, 0, 2, 1, &section);
    if (got <= 0) {
      decoded = true;
      break;
    }
    used += size_t(got);
    if (used > DSBSIZE_MAX) break;  // more than a buffer can hold: refused below
  }
  ov_clear(&vf);
  if (!decoded || used == 0) {
    FreeData();
    return false;
  }
  // Give back what the last step of growth left over; a shrink that fails keeps the larger block.
  if (BYTE* fitted = static_cast<BYTE*>(std::realloc(fileData, used))) fileData = fitted;
  sampleFormat = {WAVE_FORMAT_PCM, channels, rate, rate * channels * 2, WORD(channels * 2), 16, 0};
  format = &sampleFormat;
  pcm = fileData;
  pcmSize = DWORD(used);
  return FillVoices(pcmSize);
}

void KSoundPlayer::PlaySample() {
  if (!voices[0]) return;
  currentVoice = currentVoice + 1 >= voiceCount ? 0 : currentVoice + 1;
  IDirectSoundBuffer* buffer = voices[currentVoice];
  if (!buffer) return;
  buffer->SetCurrentPosition(0);
  SetVolume(volume);
  if (buffer->Play(0, 0, loop == 1 ? DSBPLAY_LOOPING : 0) == DSERR_BUFFERLOST) RestoreBuffers();
}

void KSoundPlayer::StopSample() {
  if (!voices[0]) return;
  for (int i = 0; i < voiceCount && voices[i]; ++i) voices[i]->Stop();
}
