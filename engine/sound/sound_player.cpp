// KSoundPlayer's life and its DirectSound side: the process-wide set-up shared by all players, the
// volume and pan tables, voice buffers, volume and pan.
#include "engine/sound/sound_player.h"

#include <dumb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/sound/module_stream_files.h"

float SoundOutputRate = 44100.0f;
int VolumeTable[101];
int PanTable[201];

namespace {

IDirectSound* directSound = nullptr;
bool soundReady = false;  // the set-up went through; a failed one is tried again by the next player
int livePlayers = 0;

// Copies up to size bytes into the start of the whole locked buffer; false when it cannot be locked.
bool CopyIntoBuffer(IDirectSoundBuffer* buffer, const BYTE* bytes, DWORD size) {
  void* p1 = nullptr;
  void* p2 = nullptr;
  DWORD n1 = 0, n2 = 0;
  if (FAILED(buffer->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER))) return false;
  std::memcpy(p1, bytes, n1 < size ? n1 : size);
  buffer->Unlock(p1, n1, p2, n2);
  return true;
}

}  // namespace

void BuildVolumeTables() {
  VolumeTable[0] = DSBVOLUME_MIN;
  for (int i = 1; i <= 100; ++i) {
    int v = int(-100.0 * std::log(i * 0.01) / std::log(0.92));
    VolumeTable[i] = v < DSBVOLUME_MIN ? DSBVOLUME_MIN : v;
  }
  PanTable[0] = DSBPAN_LEFT;
  PanTable[200] = DSBPAN_RIGHT;
  for (int i = 1; i <= 100; ++i) {
    int p = int(-100.0 * std::log(i * 0.01) / std::log(0.954999));
    p = p < DSBPAN_LEFT ? DSBPAN_LEFT : (p > DSBPAN_RIGHT ? DSBPAN_RIGHT : p);
    PanTable[i] = p;
    PanTable[200 - i] = -p;
  }
}

// Every player counts, whether or not the set-up succeeded, so that the last one alive shuts it down.
KSoundPlayer::KSoundPlayer() {
  if (!soundReady) InitDirectSound();
  ++livePlayers;
}

KSoundPlayer::~KSoundPlayer() {
  --livePlayers;
  StopStreamThread();
  FreeModule();
  FreeData();
  if (livePlayers <= 0) {
    livePlayers = 0;
    dumb_exit();
    if (directSound) directSound->Release();
    directSound = nullptr;
    soundReady = false;
  }
}

void KSoundPlayer::InitDirectSound() {
  BuildVolumeTables();
  HWND window = GetForegroundWindow();
  if (!window) window = GetDesktopWindow();
  if (directSound) directSound->Release();  // a set-up that failed half-way is made again
  directSound = nullptr;
  if (FAILED(DirectSoundCreate(nullptr, &directSound, nullptr))) {
    directSound = nullptr;
    return;
  }
  DSCAPS caps = DSCAPS();
  caps.dwSize = 96;
  directSound->GetCaps(&caps);
  SoundOutputRate = (caps.dwFlags & DSCAPS_EMULDRIVER) ? 22050.0f : 44100.0f;
  if (FAILED(directSound->SetCooperativeLevel(window, DSSCL_PRIORITY))) return;
  directSound->SetSpeakerConfig(DSSPEAKER_STEREO);
  dumb_it_max_to_mix = 64;
  soundReady = true;
}

IDirectSoundBuffer* KSoundPlayer::CreateBuffer(int index, DWORD bytes, bool withNotify) {
  if (!directSound || index < 0 || index >= MaxVoices) return nullptr;
  if (voices[index]) {
    voices[index]->Stop();
    voices[index]->Release();
    voices[index] = nullptr;
  }
  DSBUFFERDESC desc = DSBUFFERDESC();
  desc.dwSize = sizeof(DSBUFFERDESC1);  // the five fields the player fills
  desc.dwFlags = DSBCAPS_LOCSOFTWARE | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                 DSBCAPS_GLOBALFOCUS | (withNotify ? DSBCAPS_CTRLPOSITIONNOTIFY : 0);
  desc.dwBufferBytes = bytes;
  desc.lpwfxFormat = format;
  if (!format || FAILED(directSound->CreateSoundBuffer(&desc, &voices[index], nullptr))) {
    voices[index] = nullptr;
    return nullptr;
  }
  voices[index]->SetCurrentPosition(1);
  ClearBuffer(index);
  return voices[index];
}

void KSoundPlayer::ClearBuffer(int index) {
  IDirectSoundBuffer* buffer = voices[index];
  if (!buffer) return;
  void* p1 = nullptr;
  void* p2 = nullptr;
  DWORD n1 = 0, n2 = 0;
  if (FAILED(buffer->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER))) return;
  std::memset(p1, 0, n1);
  if (p2) std::memset(p2, 0, n2);
  buffer->Unlock(p1, n1, p2, n2);
  buffer->SetCurrentPosition(1);
}

// Each voice gets a buffer holding the whole PCM; any failure empties the player.
bool KSoundPlayer::FillVoices(DWORD bytes) {
  for (int i = 0; i < voiceCount; ++i) {
    IDirectSoundBuffer* buffer = CreateBuffer(i, bytes, false);
    if (!buffer || !CopyIntoBuffer(buffer, pcm, bytes)) {
      FreeData();
      return false;
    }
  }
  SetPan(0);
  return true;
}

void KSoundPlayer::RestoreBuffers() {
  for (int i = 0; i < voiceCount; ++i) {
    if (!voices[i] || FAILED(voices[i]->Restore())) return;
  }
  for (int i = 0; i < voiceCount && pcm; ++i) {
    if (!CopyIntoBuffer(voices[i], pcm, pcmSize)) {
      voices[i]->Release();
      voices[i] = nullptr;
      FreeData();
      return;
    }
  }
}

void KSoundPlayer::SetVolume(int value) {
  std::lock_guard<std::mutex> guard(volumeLock);
  volume = value < 0 ? 0 : (value > 100 ? 100 : value);
  SetVoiceVolumes();
}

// The streaming thread's first pass: whatever the main thread set last stays in force.
void KSoundPlayer::ApplyVolume() {
  std::lock_guard<std::mutex> guard(volumeLock);
  SetVoiceVolumes();
}

void KSoundPlayer::SetVoiceVolumes() {
  int v = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
  for (int i = 0; i < voiceCount && voices[i]; ++i) voices[i]->SetVolume(VolumeTable[v]);
}

void KSoundPlayer::SetPan(int pan) {
  if (pan < -100 || pan > 100) pan = 100;
  for (int i = 0; i < MaxVoices && voices[i]; ++i) voices[i]->SetPan(PanTable[pan + 100]);
}

void KSoundPlayer::ReleaseVoices() {
  for (IDirectSoundBuffer*& buffer : voices) {
    if (!buffer) continue;
    buffer->Stop();
    buffer->Release();
    buffer = nullptr;
  }
}

void KSoundPlayer::FreeData() {
  if (notify) notify->Release();
  notify = nullptr;
  ReleaseVoices();
  std::free(fileData);
  fileData = nullptr;
  pcm = nullptr;
  pcmSize = 0;
}

void KSoundPlayer::FreeModule() {
  std::lock_guard<std::mutex> guard(rendererLock);
  if (renderer) duh_end_sigrenderer(renderer);
  if (module) unload_duh(module);
  renderer = nullptr;
  module = nullptr;
}
