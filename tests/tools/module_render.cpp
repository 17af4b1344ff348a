// Listening tool: renders one round of a tune of a module into a 44100 Hz stereo WAV file and
// prints its length, peak, quietest half second and the share of its energy in each band.
//   module_render <module.xm> <first order> <out.wav>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/band_energy.h"
#include "tests/tools/module_tune_round.h"

namespace {

// Used both for rendering and in the WAV header, so the file plays at the rendered speed.
const int Rate = 44100;

// Little-endian, lowest byte first, as WAV headers are.
void PutWord(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const std::vector<short>& pcm) {
  std::ofstream out(path, std::ios::binary);
  // pcm holds interleaved shorts, two bytes each: one second is 88200 values, 176400 bytes.
  uint32_t data = uint32_t(pcm.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that follow plus
  // the data.
  PutWord(out, 36 + data, 4);
  out.write("WAVEfmt ", 8);
  PutWord(out, 16, 4);
  PutWord(out, 1, 2);
  PutWord(out, 2, 2);
  PutWord(out, Rate, 4);
  // Byte rate and block align: 2 channels of 2 bytes each, so 4 bytes per frame.
  PutWord(out, Rate * 4, 4);
  PutWord(out, 4, 2);
  PutWord(out, 16, 2);
  out.write("data", 4);
  PutWord(out, data, 4);
  for (short s : pcm) PutWord(out, uint16_t(s), 2);
  // The stream's state after every write, so an unopenable path or a failed write gives false.
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 for wrong usage, 1 for a module or file that fails.
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <module.xm> <first order> <out.wav>\n", argv[0]);
    return 2;
  }
  dumb_register_stdfiles();
  DUH* module = dumb_load_xm(argv[1]);
  if (!module) {
    std::fprintf(stderr, "%s: not an XM module DUMB can load\n", argv[1]);
    return 1;
  }
  std::vector<short> pcm;
  BandEnergy bands(Rate);
  // One callback both keeps the PCM and feeds the bands, so the WAV and the printed shares cover
  // the same frames; atoi reads a non-number as order 0.
  TuneRound round = PlayTuneRound(module, std::atoi(argv[2]), Rate, 600, [&](const short* samples, long frames) {
    pcm.insert(pcm.end(), samples, samples + 2 * frames);
    bands.Add(samples, frames);
  });
  unload_duh(module);
  // A round shorter than half a second has no whole window, and 0 is printed.
  double quietest = round.windowRms.empty() ? 0 : *std::min_element(round.windowRms.begin(), round.windowRms.end());
  // The orders are empty only when the renderer could not start; -1 is printed then.
  std::printf("round %.1f s, back to order %d, orders %d-%d, peak %d, rms %.0f, quietest half second %.0f\n",
              round.seconds, round.jumpedTo, round.orders.empty() ? -1 : *round.orders.begin(),
              round.orders.empty() ? -1 : *round.orders.rbegin(), round.peak, round.rms, quietest);
  // Default edges, so there are always four shares and indexes 0 to 3 are in range.
  const std::vector<double> shares = bands.Shares();
  std::printf("energy below 400 Hz %.1f %%, 400-1000 Hz %.1f %%, 1000-2500 Hz %.1f %%, above 2500 Hz %.1f %%\n",
              100 * shares[0], 100 * shares[1], 100 * shares[2], 100 * shares[3]);
  if (!WriteWav(argv[3], pcm)) {
    std::fprintf(stderr, "%s: could not be written\n", argv[3]);
    return 1;
  }
  return 0;
}
