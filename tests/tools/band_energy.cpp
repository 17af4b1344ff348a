// Hann-windowed power spectra of half-overlapping mono windows, summed per band.
#include "tests/tools/band_energy.h"

#include <cmath>
#include <complex>
#include <utility>

namespace {

constexpr size_t WindowSize = 4096;  // a power of two, about 0.1 s at 44100 Hz

// In-place iterative radix-2 transform: first the values are put in bit-reversed index order, then
// butterflies of length 2, 4, …, n combine them; n must be a power of two.
void Fft(std::vector<std::complex<double>>& values) {
  const size_t n = values.size();
  // j is i with its bits reversed, kept by adding one from the top: carried bits are cleared, then
  // the first free bit is set.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * M_PI / double(length));
    for (size_t start = 0; start < n; start += length) {
      std::complex<double> turn = 1;
      for (size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = values[start + k], odd = values[start + k + length / 2] * turn;
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
        turn *= step;
      }
    }
  }
}

}  // namespace

BandEnergy::BandEnergy(int rate, std::vector<double> edgesHz)
    : rate_(rate), edges_(std::move(edgesHz)), window_(WindowSize), energy_(edges_.size() + 1) {
  // Hann weights taper both ends of each window to zero, so a pure tone's energy does not leak
  // into neighbouring bands.
  for (size_t i = 0; i < WindowSize; ++i) window_[i] = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / WindowSize);
}

void BandEnergy::Add(const short* samples, long frames) {
  for (long i = 0; i < frames; ++i) {
    // Left and right are averaged to mono; samples must hold 2 * frames values.
    pending_.push_back(0.5 * (double(samples[2 * i]) + samples[2 * i + 1]));
    if (pending_.size() == WindowSize) AddWindow();
  }
}

void BandEnergy::AddWindow() {
  std::vector<std::complex<double>> spectrum(WindowSize);
  for (size_t i = 0; i < WindowSize; ++i) spectrum[i] = pending_[i] * window_[i];
  Fft(spectrum);
  // The DC bin and the bins from Nyquist up are skipped; at 22050 Hz bin 100 is 538 Hz and lands
  // in band 1 of the default four (400 <= 538 < 1000).
  for (size_t k = 1; k < WindowSize / 2; ++k) {
    const double hz = double(k) * rate_ / WindowSize;
    size_t band = 0;
    while (band < edges_.size() && hz >= edges_[band]) ++band;
    energy_[band] += std::norm(spectrum[k]);
  }
  // Only the first half is dropped, so the next window overlaps this one by 2048 samples.
  pending_.erase(pending_.begin(), pending_.begin() + WindowSize / 2);
}

std::vector<double> BandEnergy::Shares() const {
  double total = 0;
  for (double e : energy_) total += e;
  std::vector<double> shares(energy_.size());
  // With no whole window yet, or only silence, every share stays 0 rather than dividing by zero.
  if (total > 0)
    for (size_t b = 0; b < shares.size(); ++b) shares[b] = energy_[b] / total;
  return shares;
}
