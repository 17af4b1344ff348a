// Renders our music module for a span of real time through KSoundPlayer's stream (thread, events, the
// layer's mixer and SDL's disk driver writing to /dev/null) while eight effects play over it, and prints
// the process's CPU seconds per second of audio; then DUMB's own render of the same span, for comparison.
// Usage: sound_bench [seconds] [program folder]
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
  if (seconds <= 0) seconds = 60;
  setenv("SDL_AUDIODRIVER", "disk", 0);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
  double engine = EnginePath(folder, seconds);
  double dumb = DumbOwnRender(folder, seconds);
  if (engine < 0 || dumb < 0) return 1;
  std::printf("audio rendered: %d s\n", seconds);
  std::printf("engine stream + mixer + 8 effects: %.3f CPU s, %.4f CPU s per s of audio (%.2f %% of one core)\n",
              engine, engine / seconds, 100.0 * engine / seconds);
  std::printf("DUMB's own render: %.3f CPU s, %.4f CPU s per s of audio (%.2f %% of one core)\n", dumb,
              dumb / seconds, 100.0 * dumb / seconds);
  std::printf("ratio engine path / DUMB alone: %.2f\n", dumb > 0 ? engine / dumb : 0.0);
  return 0;
}
