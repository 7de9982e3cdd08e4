/*
 * Measures finished sounds by loudness, by peak and by the energy above a frequency. For loudness
 * the samples pass through two filters in series and are squared, averaged over overlapping blocks
 * and gated twice. The energy share instead cuts the samples into windowed frames, transforms each
 * in place and adds up the power by bin. The filters remember past samples, so each measurement
 * builds a fresh pair.
 */
#include "bake/sound/measures.hpp"

#include <algorithm>
#include <cmath>
#include <complex>

namespace moss::synth {
namespace {

constexpr double silence_lufs = -70;

/// A filter of two poles and two zeros, its coefficients divided by the first of the poles.
class Biquad {
 public:
  Biquad(double b0, double b1, double b2, double a1, double a2)
      : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

  // The older values are overwritten first; the other way round, both would hold the newest.
  // Samples must come in order, one filter to one signal.
  double operator()(double input) {
    const double output = b0_ * input + b1_ * in1_ + b2_ * in2_ - a1_ * out1_ - a2_ * out2_;
    in2_ = in1_;
    in1_ = input;
    out2_ = out1_;
    out1_ = output;
    return output;
  }

 private:
  double b0_, b1_, b2_, a1_, a2_;
  double in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

/// The head's lift of the treble, a shelf of 4 dB from about 1.7 kHz.
Biquad head_shelf() {
  const double gain = std::pow(10, 3.999843853973347 / 20);
  const double q = 0.7071752369554196;
  // The tangent makes up for the way the digital form bends frequencies, so the shelf turns at the
  // same place at whatever rate.
  const double k = std::tan(std::numbers::pi * 1681.974450955533 / sample_rate);
  const double shelf = std::pow(gain, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(gain + shelf * k / q + k * k) / a0, 2 * (k * k - gain) / a0, (gain - shelf * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

/// The ear's deafness to the lowest bass, below about 40 Hz.
Biquad bass_cut() {
  const double q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * 38.13547087602444 / sample_rate);
  const double a0 = 1 + k / q + k * k;
  // The weights 1, -2 and 1 add up to 0, so a constant offset adds nothing to the loudness once
  // the filter has settled.
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// A mean square of 0.01 gives -20.691. Nothing lower than -70 comes out, so near-silence equals
// the first gate and fails its strict comparison.
double to_lufs(double mean_square) {
  return mean_square > 0 ? std::max(silence_lufs, -0.691 + 10 * std::log10(mean_square)) : silence_lufs;
}

// A Fourier transform in place and without scaling. The size must be a power of two, as both
// stages halve or double it.
void transform(std::vector<std::complex<double>>& values) {
  const std::size_t size = values.size();
  // Here j counts with its bits mirrored: for a size of 8 it runs 4, 2, 6, 1, 5, 3, 7. Without i <
  // j each pair would be swapped back.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  for (std::size_t length = 2; length <= size; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -tau / static_cast<double>(length));
    for (std::size_t start = 0; start < size; start += length) {
      std::complex<double> twiddle = 1;
      for (std::size_t k = 0; k < length / 2; ++k, twiddle *= turn) {
        const std::complex<double> odd = twiddle * values[start + k + length / 2];
        // The upper half is written first, because it still needs the old value of the lower.
        values[start + k + length / 2] = values[start + k] - odd;
        values[start + k] += odd;
      }
    }
  }
}

}  // namespace

double integrated_loudness(const Samples& samples) {
  constexpr std::size_t block = 4 * sample_rate / 10;
  constexpr std::size_t hop = block / 4;
  constexpr double relative_gate_lu = -10;

  Biquad shelf = head_shelf();
  Biquad cut = bass_cut();
  // Padding to one block at least means that the loop below always finds a block.
  std::vector<double> heard(std::max(samples.size(), block));
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const double filtered = cut(shelf(i < samples.size() ? samples[i] : 0));
    heard[i] = filtered * filtered;
  }

  std::vector<double> blocks;
  for (std::size_t start = 0; start + block <= heard.size(); start += hop) {
    double energy = 0;
    for (std::size_t i = start; i < start + block; ++i) energy += heard[i];
    blocks.push_back(energy / block);
  }
  // Averages the powers, not the decibels, of the blocks above the gate.
  const auto gated_mean = [&](double gate_lufs) {
    double sum = 0;
    int count = 0;
    for (const double power : blocks) {
      if (to_lufs(power) > gate_lufs) sum += power, ++count;
    }
    return count > 0 ? sum / count : 0.0;
  };
  const double above_silence = gated_mean(silence_lufs);
  if (above_silence == 0) return silence_lufs;
  // One block at -20 and one at -40 average about -23, which puts the gate at -33; the quiet block
  // drops out and the result is -20.
  return to_lufs(gated_mean(to_lufs(above_silence) + relative_gate_lu));
}

double peak_decibels(const Samples& samples) {
  const double highest = peak(samples);
  return highest > 0 ? 20 * std::log10(highest) : -120;
}

double share_above(const Samples& samples, double frequency) {
  constexpr std::size_t size = 4096;
  constexpr std::size_t hop = size / 2;

  std::vector<double> power(size / 2 + 1);
  std::vector<std::complex<double>> frame(size);
  // The first frame runs even if the sound is shorter, with zeros after it; later frames must fit
  // whole.
  for (std::size_t start = 0; start == 0 || start + size <= samples.size(); start += hop) {
    for (std::size_t i = 0; i < size; ++i) {
      // The window sinks to 0 at the frame's edges, which would otherwise smear energy over all
      // the bins.
      const double window = 0.5 - 0.5 * std::cos(tau * static_cast<double>(i) / size);
      frame[i] = start + i < samples.size() ? window * samples[start + i] : 0;
    }
    transform(frame);
    for (std::size_t bin = 0; bin < power.size(); ++bin) power[bin] += std::norm(frame[bin]);
  }
  const auto first_above = static_cast<std::size_t>(std::ceil(frequency * size / sample_rate));
  double above = 0;
  double all = 0;
  for (std::size_t bin = 0; bin < power.size(); ++bin) {
    all += power[bin];
    if (bin >= first_above) above += power[bin];
  }
  return all > 0 ? above / all : 0;
}

}  // namespace moss::synth
