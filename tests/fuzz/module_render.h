// What a music player does with a loaded module, for the module fuzz targets: a short render from the
// start and one from the last order.
#pragma once

#include <vector>

#include <dumb.h>

inline void RenderShortly(DUH_SIGRENDERER* renderer) {
  if (!renderer) return;
  std::vector<short> samples(2048 * 2);
  for (int i = 0; i < 4; ++i) duh_render(renderer, 16, 0, 1.0f, 65536.0f / 44100.0f, 2048, samples.data());
  duh_end_sigrenderer(renderer);
}

// Renders and then unloads the module.
inline void PlayAndUnload(DUH* module) {
  RenderShortly(duh_start_sigrenderer(module, 0, 2, 0));
  DUMB_IT_SIGDATA* sigdata = duh_get_it_sigdata(module);
  int orders = sigdata ? dumb_it_sd_get_n_orders(sigdata) : 0;
  if (orders > 0) RenderShortly(dumb_it_start_at_order(module, 2, orders - 1));
  unload_duh(module);
}
