// KSoundPlayer's module music: DUMB renders into the 128 KB looping buffer, one 64 KB half at a time, on a
// thread of the player's own that wakes on the two position events (entering half 0 fills half 1, and back).
#include <dumb.h>

#include <cstdio>
#include <cstring>

#include "engine/sound/module_stream_files.h"
#include "engine/sound/sound_player.h"

namespace {

constexpr DWORD EventWaitMs = 50;
constexpr int HalfFrames = int(KSoundPlayer::StreamHalfBytes / 4);

std::atomic<int> streamNumber{0};  // names the events of every streaming thread in the process

}  // namespace

bool KSoundPlayer::LoadModule(const char* path) {
  StopStreamThread();
  FreeModule();
  FreeData();
  DUH* loaded = LoadModuleFile(path);
  if (!loaded) return false;
  DUH_SIGRENDERER* started = duh_start_sigrenderer(loaded, 0, 2, 0);
  if (!started) {
    unload_duh(loaded);
    return false;
  }
  {
    std::lock_guard<std::mutex> guard(rendererLock);
    module = loaded;
    renderer = started;
  }
  DWORD rate = DWORD(SoundOutputRate);
  streamFormat = {WAVE_FORMAT_PCM, 2, rate, rate * 4, 4, 16, 0};
  format = &streamFormat;
  if (!CreateBuffer(0, StreamBufferBytes, true)) return false;
  SetPan(0);
  return true;
}

void KSoundPlayer::PlayStream(bool loopStream) {
  if (!voices[0]) return;
  voices[0]->Stop();
  ended = 0;
  if (!loopStream) SetLoopCallback(true);
  streamLooping = loopStream;
  StartStreamThread();
  if (voices[0]->Play(0, 0, DSBPLAY_LOOPING) == DSERR_BUFFERLOST) RestoreBuffers();
  SetVolume(volume);
}

bool KSoundPlayer::StartStreamThread() {
  started = 0;
  if (!voices[0]) return false;
  voices[0]->Stop();  // notification positions can only be set on a stopped buffer
  thread = CreateThread(nullptr, 0, &KSoundPlayer::StreamThreadProc, this, 0, &threadId);
  if (!thread) return false;
  while (!started) Sleep(0);
  SetThreadPriority(thread, THREAD_PRIORITY_ABOVE_NORMAL);
  return true;
}

DWORD WINAPI KSoundPlayer::StreamThreadProc(LPVOID player) {
  static_cast<KSoundPlayer*>(player)->StreamLoop();
  return 0;
}

void KSoundPlayer::StreamLoop() {
  int number = streamNumber++;
  char nameA[32], nameB[32];
  std::snprintf(nameA, sizeof nameA, "ksoundev%d", number);
  std::snprintf(nameB, sizeof nameB, "ksoundev%d2", number);
  void* asked = nullptr;
  if (FAILED(voices[0]->QueryInterface(IID_IDirectSoundNotify, &asked))) {
    started = 1;
    return;
  }
  notify = static_cast<IDirectSoundNotify*>(asked);
  events[0] = CreateEventA(nullptr, FALSE, FALSE, nameA);
  events[1] = CreateEventA(nullptr, FALSE, FALSE, nameB);
  if (!events[0] || !events[1]) {
    started = 1;
    return;
  }
  DSBPOSITIONNOTIFY positions[2] = {{0, events[0]}, {StreamHalfBytes, events[1]}};
  if (FAILED(notify->SetNotificationPositions(2, positions))) {
    started = 1;
    return;
  }
  stop = 0;
  started = 1;
  for (bool first = true;; first = false) {
    if (first) ApplyVolume();
    if (WaitForSingleObject(events[0], EventWaitMs) == WAIT_OBJECT_0) {
      FillStreamHalf(1);
      Sleep(0);
    }
    if (WaitForSingleObject(events[1], EventWaitMs) == WAIT_OBJECT_0) {
      FillStreamHalf(0);
      Sleep(0);
    }
    if (!voices[0] || stop || ended) break;
    Sleep(0);
  }
}

void KSoundPlayer::FillStreamHalf(int half) {
  IDirectSoundBuffer* buffer = voices[0];
  if (!buffer) return;
  void* p1 = nullptr;
  void* p2 = nullptr;
  DWORD n1 = 0, n2 = 0;
  if (FAILED(buffer->Lock(DWORD(half) * StreamHalfBytes, StreamHalfBytes, &p1, &n1, &p2, &n2, 0))) {
    buffer->Restore();
    return;
  }
  std::memset(p1, 0, n1);
  if (!ended) {
    std::lock_guard<std::mutex> guard(rendererLock);
    long frames = long(n1 / 4) < HalfFrames ? long(n1 / 4) : HalfFrames;
    if (renderer) duh_render(renderer, 16, 0, 1.0f, 65536.0f / SoundOutputRate, frames, p1);
  }
  buffer->Unlock(p1, n1, p2, n2);
  if (ended) FinishEndedStream();
}

// The end of a play: silence, the module back at its start, no end callback. The streaming thread calls it
// for a non-looping play's end; StopModule calls it once that thread is gone.
void KSoundPlayer::FinishEndedStream() {
  voices[0]->Stop();
  ClearBuffer(0);
  RestartModule(0);
  SetLoopCallback(false);
  ended = 1;
}

int KSoundPlayer::EndOfModuleCallback(void* player) {
  KSoundPlayer* self = static_cast<KSoundPlayer*>(player);
  if (self && !self->streamLooping) self->ended = 1;
  return 0;  // the renderer goes on; the music stops once this refill is written
}

void KSoundPlayer::SetLoopCallback(bool install) {
  std::lock_guard<std::mutex> guard(rendererLock);
  if (!renderer) return;
  DUMB_IT_SIGRENDERER* it = duh_get_it_sigrenderer(renderer);
  if (!it) return;
  if (install) dumb_it_set_loop_callback(it, &KSoundPlayer::EndOfModuleCallback, this);
  else dumb_it_set_loop_callback(it, nullptr, nullptr);
}

void KSoundPlayer::StopModule() {
  if (!voices[0]) return;
  voices[0]->Stop();
  StopStreamThread();
  FinishEndedStream();
}

// An order outside the module's order list leaves no renderer (silence) rather than a renderer past its
// end; the next restart at a valid order brings one back.
void KSoundPlayer::RestartModule(int order) {
  std::lock_guard<std::mutex> guard(rendererLock);
  if (!module) return;
  if (renderer) duh_end_sigrenderer(renderer);
  renderer = nullptr;
  DUMB_IT_SIGDATA* data = duh_get_it_sigdata(module);
  if (data && order >= 0 && order < dumb_it_sd_get_n_orders(data))
    renderer = dumb_it_start_at_order(module, 2, order);
}

void KSoundPlayer::StopStreamThread() {
  started = 0;
  stop = 1;
  if (voices[0]) {
    voices[0]->Stop();
    voices[0]->SetCurrentPosition(1);
  }
  if (thread) {
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    if (notify) notify->Release();
    notify = nullptr;
    for (HANDLE& event : events) {
      if (event) CloseHandle(event);
      event = nullptr;
    }
  }
  Sleep(0);
  thread = nullptr;
  threadId = 0;
}
