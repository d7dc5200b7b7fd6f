/*
 * Works out filter coefficients, fills wave tables and processes whole buffers, so the header's
 * per-sample filter and table steps need little more than multiplying and adding. Filters keep
 * their state when retuned, so a cutoff can move in the middle of a sound. The envelopes hold no
 * state and depend only on the times passed in.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace zv::synth {

double noteHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void LowPass::setCutoff(double cutoffHz) {
  double hz = std::clamp(cutoffHz, 1.0, kRate * 0.45);
  a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kRate));
}

void BandPass::set(double centreHz, double q) {
  double hz = std::clamp(centreHz, 1.0, kRate * 0.2);  // the filter stays stable well below Nyquist
  f_ = static_cast<float>(2.0 * std::sin(kTwoPi * 0.5 * hz / kRate));
  // The floor of 0.3 caps the damping near 3.3 and keeps a q of zero from dividing by zero.
  damp_ = static_cast<float>(1.0 / std::max(0.3, q));
}

const Wave& Wave::of(Shape shape) {
  static const Wave sine(Shape::Sine), saw(Shape::Saw), square(Shape::Square), soft(Shape::Soft);
  switch (shape) {
    case Shape::Saw:
      return saw;
    case Shape::Square:
      return square;
    case Shape::Soft:
      return soft;
    case Shape::Sine:
      break;
  }
  return sine;
}

Wave::Wave(Shape shape) {
  // 24 harmonics keep notes up to ~900 Hz free of aliasing; the music plays nothing brighter.
  constexpr int kHarmonics = 24;
  // One entry beyond the cycle repeats its start, so at() can read i + 1 without wrapping.
  for (int i = 0; i <= kSize; ++i) {
    double x = kTwoPi * i / kSize;
    double v = 0;
    switch (shape) {
      case Shape::Sine:
        v = std::sin(x);
        break;
      case Shape::Saw:
        for (int k = 1; k <= kHarmonics; ++k) v += std::sin(k * x) / k * 0.55;
        break;
      case Shape::Square:
        for (int k = 1; k <= kHarmonics; k += 2) v += std::sin(k * x) / k * 0.8;
        break;
      case Shape::Soft:
        v = std::sin(x) + 0.3 * std::sin(2 * x) + 0.12 * std::sin(3 * x);
        v *= 0.8;
        break;
    }
    table_[i] = static_cast<float>(v);
  }
}

Buffer::Buffer(double seconds, bool wrap)
    : data_(static_cast<size_t>(std::max(1.0, std::round(seconds * kRate))), 0.0f), wrap_(wrap) {}

void Buffer::mix(const Buffer& other, float gain) {
  size_t n = std::min(size(), other.size());
  for (size_t i = 0; i < n; ++i) data_[i] += other.data_[i] * gain;
}

void Buffer::echo(double delaySeconds, float feedback, float wet) {
  size_t n = size();
  auto d = static_cast<size_t>(std::max(1.0, delaySeconds * kRate));
  // A delay as long as the buffer or longer leaves the sound unchanged.
  if (d >= n) return;
  std::vector<float> line(n, 0.0f);  // the echoes only, each fed by the dry sound and earlier echoes
  // Wrapping echoes need the end of the loop before its start: a few passes settle them.
  int passes = wrap_ ? 3 : 1;
  for (int p = 0; p < passes; ++p) {
    for (size_t i = 0; i < n; ++i) {
      if (i < d && !wrap_) continue;
      size_t from = i >= d ? i - d : i + n - d;
      // Assigned, not added, so further passes refine the line instead of stacking echoes; data_
      // stays dry until the end for the same reason.
      line[i] = data_[from] + line[from] * feedback;
    }
  }
  for (size_t i = 0; i < n; ++i) data_[i] += line[i] * wet;
}

void normalize(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::fabs(s));
  // Near-silence is left as it is, since dividing by it would blow up the gain.
  if (top < 1e-9f) return;
  float g = peak / top;
  for (float& s : samples) s *= g;
}

void makeLoop(std::vector<float>& samples, double fadeSeconds) {
  auto fade = static_cast<size_t>(std::lround(fadeSeconds * kRate));
  if (fade == 0 || fade * 2 >= samples.size()) return;
  size_t keep = samples.size() - fade;
  for (size_t i = 0; i < fade; ++i) {
    // A linear blend: gains sum to 1, so a periodic part (an engine's harmonics) passes unchanged.
    float t = static_cast<float>(i) / static_cast<float>(fade);
    // At i = 0 this is samples[keep], the natural successor of the last kept sample, so the jump
    // back is seamless.
    samples[i] = samples[i] * t + samples[keep + i] * (1.0f - t);
  }
  samples.resize(keep);
}

Decay::Decay(double tauSeconds)
    : k_(static_cast<float>(tauSeconds > 0 ? std::exp(-1.0 / (tauSeconds * kRate)) : 0.0)) {}

float envelopeAR(double t, double attack, double length, double release) {
  if (t < 0 || t >= length) return 0;
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double r = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
  // The lower ramp wins, so an attack and release that overlap meet below 1.
  return static_cast<float>(std::min(a, r));
}

float envelopeDecay(double t, double attack, double tau) {
  if (t < 0) return 0;
  // An attack of zero never gets past this test, so nothing is divided by zero; at t = attack the
  // fall starts from 1.
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / tau));
}

}  // namespace zv::synth
