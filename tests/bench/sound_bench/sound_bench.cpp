// Renders our music module for a span of real time through KSoundPlayer's stream (thread, events, the
// layer's mixer and SDL's disk driver writing to /dev/null) while eight effects play over it, and the same
// span through a bare SDL2 callback on the same driver that renders the module with DUMB; the two in turn
// for a number of rounds, printing the process's CPU seconds per second of audio and the ratio of each
// round. Then DUMB's own render of the span, without any device, for comparison.
// Usage: sound_bench [seconds] [program folder] [rounds]
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <dumb.h>

#include "engine/sound/sound_player.h"

namespace {

double CpuSeconds() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

const char* const Effects[] = {"or.ogg",        "explosion.ogg",  "rebon_hero.ogg", "teleport.ogg",
                               "rebon_monstre.ogg", "bonus_point.ogg", "click.ogg",     "clock.ogg"};

// The game's way: one player per effect, stopped and replayed; the tune started as StartMusicTrack does.
double EnginePath(const std::string& folder, int seconds) {
  std::vector<KSoundPlayer*> effects;
  KSoundPlayer* music = new KSoundPlayer();
  for (const char* name : Effects) {
    effects.push_back(new KSoundPlayer());
    if (!effects.back()->LoadSample((folder + "/sfx/" + name).c_str(), 100, false, 1)) {
      std::fprintf(stderr, "sound_bench: effect %s did not load\n", name);
      return -1;
    }
  }
  if (!music->LoadModule((folder + "/music/quarvel.xm").c_str())) {
    std::fprintf(stderr, "sound_bench: the module did not load\n");
    return -1;
  }
  double start = CpuSeconds();
  music->StopModule();
  music->SetVolume(0);
  music->PlayStream(true);
  music->RestartModule(0);
  music->SetVolume(80);
  for (int tick = 0; tick < seconds * 4; ++tick) {  // an effect every 250 ms, each one every 2 s
    KSoundPlayer* effect = effects[size_t(tick) % effects.size()];
    effect->StopSample();
    effect->SetVolume(80);
    effect->PlaySample();
    Sleep(250);
  }
  // Without its thread the tune never played, and the figure would be that of eight effects alone.
  const bool streamed = music->HasStreamThread() && !music->StreamEnded();
  music->StopModule();
  double used = CpuSeconds() - start;
  for (KSoundPlayer* effect : effects) delete effect;
  delete music;
  if (!streamed) std::fprintf(stderr, "sound_bench: the tune's stream did not play to the end of the span\n");
  return streamed ? used : -1;
}

struct CallbackRender {
  DUH_SIGRENDERER* renderer;
  long frames;
};

void RenderIntoDevice(void* data, Uint8* stream, int bytes) {
  auto* render = static_cast<CallbackRender*>(data);
  const long frames = bytes / 4;
  const long got = duh_render(render->renderer, 16, 0, 1.0f, 65536.0f / 44100.0f, frames, stream);
  if (got < frames) std::memset(stream + got * 4, 0, size_t(frames - got) * 4);
  render->frames += got;
}

// The reference: a program that plays the tune with DUMB straight from SDL's audio callback, at the
// layer's device format and period, for the same span of real time.
double DumbInSdlCallback(const std::string& folder, int seconds) {
  dumb_register_stdfiles();
  DUH* module = dumb_load_xm((folder + "/music/quarvel.xm").c_str());
  if (!module || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return -1;
  CallbackRender render = {duh_start_sigrenderer(module, 0, 2, 0), 0};
  SDL_AudioSpec want = SDL_AudioSpec(), have = SDL_AudioSpec();
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = RenderIntoDevice;
  want.userdata = &render;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  double used = -1;
  if (device != 0) {
    const double start = CpuSeconds();
    SDL_PauseAudioDevice(device, 0);
    for (int tick = 0; tick < seconds * 4; ++tick) Sleep(250);
    SDL_CloseAudioDevice(device);
    used = CpuSeconds() - start;
    if (render.frames < long(seconds) * 44100 / 2) {
      std::fprintf(stderr, "sound_bench: the callback rendered %ld frames in %d s\n", render.frames, seconds);
      used = -1;
    }
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  duh_end_sigrenderer(render.renderer);
  unload_duh(module);
  return used;
}

double DumbOwnRender(const std::string& folder, int seconds) {
  dumb_register_stdfiles();
  DUH* module = dumb_load_xm((folder + "/music/quarvel.xm").c_str());
  if (!module) return -1;
  DUH_SIGRENDERER* renderer = duh_start_sigrenderer(module, 0, 2, 0);
  std::vector<short> half(16384 * 2);
  double start = CpuSeconds();
  long rendered = 0;
  for (long frames = 0; frames < long(seconds) * 44100; frames += 16384)
    rendered += duh_render(renderer, 16, 0, 1.0f, 65536.0f / 44100.0f, 16384, half.data());
  double used = CpuSeconds() - start;
  if (rendered < long(seconds) * 44100) {
    std::fprintf(stderr, "sound_bench: DUMB rendered %ld of %ld frames\n", rendered, long(seconds) * 44100);
    used = -1;
  }
  duh_end_sigrenderer(renderer);
  unload_duh(module);
  return used;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  std::string folder = argc > 2 ? argv[2] : QUARVEL_GAME_DIR;
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  if (seconds <= 0) seconds = 60;
  setenv("SDL_AUDIODRIVER", "disk", 0);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    // Who goes first alternates, so that a drift in load does not always favour one side.
    double engine = -1, bare = -1;
    if (round % 2 == 0) {
      engine = EnginePath(folder, seconds);
      bare = DumbInSdlCallback(folder, seconds);
    } else {
      bare = DumbInSdlCallback(folder, seconds);
      engine = EnginePath(folder, seconds);
    }
    if (engine < 0 || bare <= 0) return 1;
    ratios.push_back(engine / bare);
    std::printf("round %d: engine stream + mixer + 8 effects %.4f CPU s per s of audio (%.2f %% of one core), "
                "DUMB in a bare SDL2 callback %.4f (%.2f %%): ratio %.2f\n",
                round + 1, engine / seconds, 100.0 * engine / seconds, bare / seconds, 100.0 * bare / seconds,
                engine / bare);
  }
  const double dumb = DumbOwnRender(folder, seconds);
  if (dumb < 0) return 1;
  std::sort(ratios.begin(), ratios.end());
  std::printf("audio rendered: %d s a side, %d rounds\n", seconds, rounds);
  std::printf("ratio engine path / DUMB in a bare SDL2 callback: median %.2f, min %.2f, max %.2f\n",
              ratios[ratios.size() / 2], ratios.front(), ratios.back());
  std::printf("DUMB's own render without a device: %.4f CPU s per s of audio (%.2f %% of one core)\n",
              dumb / seconds, 100.0 * dumb / seconds);
  return 0;
}
