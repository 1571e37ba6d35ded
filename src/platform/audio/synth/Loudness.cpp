#include "platform/audio/synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace spindrop::sound {

namespace {

constexpr double kWindowSeconds = 0.4, kHopSeconds = 0.01;
constexpr double kOffsetCutoffHz = 12.0;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

// The two stages of the K-weighting, for any sample rate.
Biquad Shelf(int rate) {
  const double w = 2 * std::numbers::pi * 1681.974450955533 / rate;
  const double gain = std::pow(10.0, 3.999843853973347 / 40.0);
  const double alpha = std::sin(w) / (2 * 0.7071752369554196), c = std::cos(w);
  const double root = std::sqrt(gain);
  return Normalised(gain * ((gain + 1) + (gain - 1) * c + 2 * root * alpha),
                    -2 * gain * ((gain - 1) + (gain + 1) * c),
                    gain * ((gain + 1) + (gain - 1) * c - 2 * root * alpha),
                    (gain + 1) - (gain - 1) * c + 2 * root * alpha,
                    2 * ((gain - 1) - (gain + 1) * c), (gain + 1) - (gain - 1) * c - 2 * root * alpha);
}

Biquad HighPass(int rate) {
  const double w = 2 * std::numbers::pi * 38.13547087602444 / rate;
  const double alpha = std::sin(w) / (2 * 0.5003270373238773), c = std::cos(w);
  return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// One channel's K-weighting, sample by sample: the weighted square.
class Weighting {
 public:
  explicit Weighting(int rate) : shelf_(Shelf(rate)), pass_(HighPass(rate)) {}
  double operator()(float sample) {
    const double y = pass_(shelf_(sample));
    return y * y;
  }

 private:
  Biquad shelf_, pass_;
};

}  // namespace

double MomentaryLoudness(const std::vector<float>& left, const std::vector<float>& right,
                         int sampleRate) {
  const std::size_t frames = std::max(left.size(), right.size());
  const auto window = static_cast<std::size_t>(kWindowSeconds * sampleRate);
  const auto hop = std::max<std::size_t>(1, static_cast<std::size_t>(kHopSeconds * sampleRate));
  // A window starts every hop before the end of the mix (one, for no mix).
  const std::size_t windows = (std::max<std::size_t>(1, frames) + hop - 1) / hop;
  // The running sum of the squares is noted where each window starts; where
  // the window ends, the difference is its sum. Past the mix, squares are 0.
  std::vector<double> sumAtStart(windows);
  Weighting weightLeft(sampleRate), weightRight(sampleRate);
  double sum = 0.0, loudest = 0.0;
  std::size_t started = 0, ended = 0;  // windows whose start, whose end has come
  for (std::size_t n = 0; ended < windows; ++n) {
    if (started < windows && n == started * hop) sumAtStart[started++] = sum;
    if (n == ended * hop + window) {
      loudest = std::max(loudest, (sum - sumAtStart[ended]) / window);
      ++ended;
    }
    if (n >= frames) continue;
    double square = 0.0;
    if (n < left.size()) square += weightLeft(left[n]);
    if (n < right.size()) square += weightRight(right[n]);
    sum += square;
  }
  if (loudest <= 0.0) return -std::numeric_limits<double>::infinity();
  return -0.691 + 10.0 * std::log10(loudest);
}

void RemoveOffset(std::vector<float>& samples, int sampleRate) {
  const double keep = 1.0 - 2 * std::numbers::pi * kOffsetCutoffHz / sampleRate;
  double previousIn = 0.0, previousOut = 0.0;
  for (float& sample : samples) {
    const double out = sample - previousIn + keep * previousOut;
    previousIn = sample;
    previousOut = out;
    sample = static_cast<float>(out);
  }
}

}  // namespace spindrop::sound
