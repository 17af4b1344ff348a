// Module music: a module (IT, XM, S3M or MOD) rendered by DUMB into a ring that one looping output voice
// plays; a refill thread keeps the ring ahead of the play position. Volume works through the voice's gains,
// so a change is heard at once.
#include <dumb.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "libraries/bass/bass_library.h"
#include "libraries/bass/module_reader.h"

namespace bass {
namespace {

const int RingFrames = 16384;  // about a third of a second
const int GuardFrames = 1024;  // never written: the mixer may be reading there

struct Music {
  DUH* duh = nullptr;
  DWORD flags = 0;
  DUH_SIGRENDERER* renderer = nullptr;
  Voice* voice = nullptr;  // its ring, deleted by FreeAllMusic
  int writePos = 0;
  int volume = 100;
  int pan = 0;
};

std::mutex musicMutex;  // the modules and their renderers, shared with the refill thread
std::map<DWORD, std::unique_ptr<Music>> musics;
std::atomic<bool> refilling{false};

// A program may end without BASS_Free (exit() from anywhere): the thread is then stopped at exit, since
// a thread still joinable when it is destroyed would abort the process.
struct RefillThread {
  std::thread thread;
  ~RefillThread() {
    refilling = false;
    if (thread.joinable()) thread.join();
  }
} refillThread;

// Renders frames of the module (silence after its end) and copies them into the ring at the write position.
void Render(Music& m, int frames) {
  std::vector<int16_t> pcm(size_t(frames) * 2, 0);
  if (m.renderer) {
    float delta = 65536.0f / float(output::Rate());
    duh_render(m.renderer, 16, 0, 1.0f, delta, frames, pcm.data());
  }
  std::lock_guard<std::mutex> lock(output::Mutex());
  for (int done = 0; done < frames;) {
    int n = std::min(frames - done, RingFrames - m.writePos);
    output::Write(*m.voice, size_t(m.writePos) * 4, pcm.data() + size_t(done) * 2, size_t(n) * 4);
    done += n;
    m.writePos = (m.writePos + n) % RingFrames;
  }
}

void TopUp(Music& m) {
  int play;
  {
    std::lock_guard<std::mutex> lock(output::Mutex());
    if (!output::IsPlaying(*m.voice)) return;
    play = int(output::Position(*m.voice));
  }
  int ahead = (m.writePos - play + RingFrames) % RingFrames;
  int wanted = RingFrames - GuardFrames - ahead;
  if (wanted > 0) Render(m, wanted);
}

void RefillLoop() {
  while (refilling) {
    {
      std::lock_guard<std::mutex> lock(musicMutex);
      for (auto& entry : musics) TopUp(*entry.second);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

Music* Find(DWORD handle) {
  auto found = musics.find(handle);
  return found == musics.end() ? nullptr : found->second.get();
}

}  // namespace

bool StopMusic(DWORD handle) {
  std::lock_guard<std::mutex> guard(musicMutex);
  Music* m = Find(handle);
  if (!m) return false;
  std::lock_guard<std::mutex> lock(output::Mutex());
  bool was = output::IsPlaying(*m->voice);
  output::Stop(*m->voice);
  return was;
}

bool SetMusicAttributes(DWORD handle, int volume, int pan) {
  std::lock_guard<std::mutex> guard(musicMutex);
  Music* m = Find(handle);
  if (!m) return false;
  if (volume >= 0) m->volume = volume;
  if (pan >= -100) m->pan = pan;
  std::lock_guard<std::mutex> lock(output::Mutex());
  SetGains(*m->voice, m->volume, m->pan);
  return true;
}

void FreeAllMusic() {
  refilling = false;
  if (refillThread.thread.joinable()) refillThread.thread.join();
  std::lock_guard<std::mutex> guard(musicMutex);
  {
    std::lock_guard<std::mutex> lock(output::Mutex());
    for (auto& entry : musics) output::DeleteVoice(entry.second->voice);
  }
  for (auto& entry : musics) {
    if (entry.second->renderer) duh_end_sigrenderer(entry.second->renderer);
    unload_duh(entry.second->duh);
  }
  musics.clear();
}

}  // namespace bass

HMUSIC WINAPI BASS_MusicLoad(BOOL memory, const void* file, DWORD offset, DWORD length, DWORD flags) {
  std::vector<uint8_t> bytes;
  if (!bass::Lib().initialized || !bass::ReadSource(memory, file, offset, length, &bytes)) return 0;
  DUH* duh = bass::ReadModule(bytes);
  if (!duh) return 0;
  auto music = std::make_unique<bass::Music>();
  music->duh = duh;
  music->flags = flags;
  WAVEFORMATEX f = WAVEFORMATEX();
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = 2;
  f.wBitsPerSample = 16;
  f.nBlockAlign = 4;
  f.nSamplesPerSec = DWORD(bass::output::Rate());
  f.nAvgBytesPerSec = f.nSamplesPerSec * 4;
  auto ring = std::make_shared<std::vector<uint8_t>>(size_t(bass::RingFrames) * 4, 0);
  DWORD handle = bass::NextHandle(bass::HandleKind::Music);
  std::lock_guard<std::mutex> guard(bass::musicMutex);
  {
    std::lock_guard<std::mutex> lock(bass::output::Mutex());
    music->voice = bass::output::NewVoice(ring, f);
  }
  bass::musics[handle] = std::move(music);
  if (!bass::refilling) {
    bass::refilling = true;
    bass::refillThread.thread = std::thread(bass::RefillLoop);
  }
  return handle;
}

BOOL WINAPI BASS_MusicPlayEx(HMUSIC handle, DWORD pos, int, BOOL) {
  std::lock_guard<std::mutex> guard(bass::musicMutex);
  bass::Music* m = bass::Find(handle);
  if (!m) return FALSE;
  DUMB_IT_SIGDATA* data = duh_get_it_sigdata(m->duh);
  if (!data || pos >= DWORD(dumb_it_sd_get_n_orders(data))) return FALSE;
  DUH_SIGRENDERER* renderer = dumb_it_start_at_order(m->duh, 2, int(pos));
  if (!renderer) return FALSE;
  // Without the loop flag the module ends where its own jumps would take it back.
  if (!(m->flags & BASS_MUSIC_LOOP))
    dumb_it_set_loop_callback(duh_get_it_sigrenderer(renderer), dumb_it_callback_terminate, nullptr);
  if (m->renderer) duh_end_sigrenderer(m->renderer);
  m->renderer = renderer;
  {
    std::lock_guard<std::mutex> lock(bass::output::Mutex());
    bass::output::Stop(*m->voice);
    bass::SetGains(*m->voice, m->volume, m->pan);
  }
  m->writePos = 0;
  bass::Render(*m, bass::RingFrames - bass::GuardFrames);
  std::lock_guard<std::mutex> lock(bass::output::Mutex());
  bass::output::Play(*m->voice, 0, 0, true);
  return TRUE;
}
