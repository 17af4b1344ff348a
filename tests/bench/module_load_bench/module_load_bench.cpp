// Loads a 345-byte XM whose song lasts about 44 hours: through the engine's module loader and the classic
// sound library's reader (ours), then through DUMB's loader that runs through the whole song first (the
// reference), and prints the wall seconds of each and their ratio.
// Usage: module_load_bench [module file]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include <dumb.h>

#include "engine/sound/module_stream_files.h"
#include "libraries/bass/module_reader.h"

namespace {

// The wall seconds of one load; negative when the module did not load.
template <typename Load>
double Seconds(Load load) {
  auto start = std::chrono::steady_clock::now();
  DUH* module = load();
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!module) return -1;
  unload_duh(module);
  return took;
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : QUARVEL_LONG_SONG;
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    std::fprintf(stderr, "module_load_bench: %s could not be read\n", path);
    return 1;
  }
  const double engine = Seconds([&] { return LoadModuleFile(path); });
  const double classic = Seconds([&] { return bass::ReadModule(bytes); });
  const double reference = Seconds([&] { return dumb_load_xm(path); });  // the file layer is registered now
  if (engine < 0 || classic < 0 || reference < 0) {
    std::fprintf(stderr, "module_load_bench: the module did not load (engine %s, sound library %s, DUMB %s)\n",
                 engine < 0 ? "failed" : "ok", classic < 0 ? "failed" : "ok", reference < 0 ? "failed" : "ok");
    return 1;
  }
  std::printf("%zu bytes: engine loader %.4f s, sound library reader %.4f s, DUMB with its run through %.3f s\n",
              bytes.size(), engine, classic, reference);
  std::printf("ratio reference / ours: %.0f\n", reference / (engine > classic ? engine : classic));
}
