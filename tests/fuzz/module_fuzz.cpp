// Fuzz target: the module stream's loading wrapper (DUMB's IT, XM, S3M and MOD loaders through our file
// layer) on arbitrary bytes, then a short render from the start and from the last order, as a stream would.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <dumb.h>

#include "sound/module_stream_files.h"

namespace {

void Render(DUH_SIGRENDERER* renderer) {
  if (!renderer) return;
  std::vector<short> samples(2048 * 2);
  for (int i = 0; i < 4; ++i) duh_render(renderer, 16, 0, 1.0f, 65536.0f / 44100.0f, 2048, samples.data());
  duh_end_sigrenderer(renderer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/quarvel_module_fuzz_" + std::to_string(getpid());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  if (DUH* module = LoadModuleFile(path.c_str())) {
    Render(duh_start_sigrenderer(module, 0, 2, 0));
    DUMB_IT_SIGDATA* sigdata = duh_get_it_sigdata(module);
    int orders = sigdata ? dumb_it_sd_get_n_orders(sigdata) : 0;
    if (orders > 0) Render(dumb_it_start_at_order(module, 2, orders - 1));
    unload_duh(module);
  }
  return 0;
}
