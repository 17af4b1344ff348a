// Renders a tune in short chunks and watches DUMB's current order to find where it loops.
#include "tests/tools/module_tune_round.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

TuneRound PlayTuneRound(DUH* module, int firstOrder, int rate, double maxSeconds,
                        const std::function<void(const short*, long)>& samples) {
  TuneRound round;
  // Two channels from firstOrder; when it fails the round comes back empty, with seconds 0 and
  // jumpedTo -1.
  DUH_SIGRENDERER* renderer = dumb_it_start_at_order(module, 2, firstOrder);
  if (!renderer) return round;
  DUMB_IT_SIGRENDERER* it = duh_get_it_sigrenderer(renderer);
  // At 22050 Hz this is 220 frames per chunk.
  const long chunkFrames = rate / 100;  // fine enough to see every order of at least a tenth of a second
  const long windowFrames = long(RoundWindowSeconds * rate);
  std::vector<short> chunk(chunkFrames * 2);
  double sum = 0, windowSum = 0;
  long frames = 0, windowFill = 0;
  int order = firstOrder;
  round.orders.insert(order);
  while (frames < maxSeconds * rate) {
    // 16-bit signed samples at full volume; 65536 / rate is the step per frame.
    long got = duh_render(renderer, 16, 0, 1.0f, 65536.0f / rate, chunkFrames, chunk.data());
    if (got <= 0) break;
    if (samples) samples(chunk.data(), got);
    // Read after the first chunk, once the first row has set them.
    if (frames == 0) {
      round.speed = dumb_it_sr_get_speed(it);
      round.tempo = dumb_it_sr_get_tempo(it);
    }
    for (long i = 0; i < got; ++i) {
      double left = chunk[2 * i], right = chunk[2 * i + 1];
      round.peak = std::max({round.peak, std::abs(int(left)), std::abs(int(right))});
      windowSum += left * left + right * right;
      // Only whole windows feed sum, so a trailing part window is left out of rms.
      if (++windowFill == windowFrames) {
        round.windowRms.push_back(std::sqrt(windowSum / (2.0 * windowFrames)));
        sum += windowSum;
        windowSum = 0;
        windowFill = 0;
      }
    }
    frames += got;
    int now = dumb_it_sr_get_current_order(it);
    // Only a step back in order number ends the round; the chunk that crossed it is already
    // counted and passed to samples.
    if (now < order) {
      round.seconds = double(frames) / rate;
      round.jumpedTo = now;
      break;
    }
    order = now;
    // The jump target is never inserted, so orders holds only the round itself.
    round.orders.insert(order);
  }
  long measured = long(round.windowRms.size()) * windowFrames;
  round.rms = measured ? std::sqrt(sum / (2.0 * measured)) : 0;
  duh_end_sigrenderer(renderer);
  return round;
}
