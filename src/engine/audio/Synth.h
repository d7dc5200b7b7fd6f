#pragma once
// Building blocks for the sounds made in code: a seeded noise source, band-limited single-cycle
// waves, one-pole and state-variable filters, envelopes, and a sample buffer that can wrap so that
// a loop's tails land at its start (the loop then has no seam). Same code, same samples: nothing
// here reads a clock or a global random source.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zv::synth {

constexpr int kRate = 44100;  // Hz: every built-in clip is made at this rate
constexpr double kTwoPi = 6.283185307179586;

// White noise in [-1, 1] from a fixed seed (xorshift32).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
  }
  // Uniform in [0, 1).
  float unit() { return (next() + 1.0f) * 0.5f * 0.99999994f; }

 private:
  uint32_t state_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz), Hz.
double noteHz(double midi);

class LowPass {
 public:
  explicit LowPass(double cutoffHz) { setCutoff(cutoffHz); }
  void setCutoff(double cutoffHz);
  float operator()(float x) {
    z_ += a_ * (x - z_);
    return z_;
  }

 private:
  float a_ = 1, z_ = 0;
};

class HighPass {
 public:
  explicit HighPass(double cutoffHz) : low_(cutoffHz) {}
  void setCutoff(double cutoffHz) { low_.setCutoff(cutoffHz); }
  float operator()(float x) { return x - low_(x); }

 private:
  LowPass low_;
};

// A resonant band-pass (state-variable filter): centre in Hz, q about 0.5 (wide) to 10 (ringing).
class BandPass {
 public:
  BandPass(double centreHz, double q) { set(centreHz, q); }
  void set(double centreHz, double q);
  float operator()(float x) {
    low_ += f_ * band_;
    float high = x - low_ - damp_ * band_;
    band_ += f_ * high;
    return band_;
  }

 private:
  float f_ = 0, damp_ = 1, low_ = 0, band_ = 0;
};

// One cycle of a band-limited wave, read by phase in cycles (any phase ≥ 0; it wraps).
class Wave {
 public:
  enum class Shape {
    Sine,
    Saw,     // bright: every harmonic
    Square,  // hollow: odd harmonics
    Soft,    // a sine with a little second and third harmonic: plucks, beeps
  };
  static const Wave& of(Shape shape);
  float at(double phase) const {
    double p = (phase - static_cast<double>(static_cast<int64_t>(phase))) * kSize;
    int i = static_cast<int>(p);
    float f = static_cast<float>(p - i);
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }

 private:
  static constexpr int kSize = 2048;
  explicit Wave(Shape shape);
  float table_[kSize + 1];
};

// A mono buffer at kRate. With `wrap`, samples written past the end land at the start (loops);
// without, they are dropped.
class Buffer {
 public:
  Buffer(double seconds, bool wrap);
  size_t size() const { return data_.size(); }
  bool wraps() const { return wrap_; }
  double seconds() const { return static_cast<double>(data_.size()) / kRate; }
  void add(int64_t index, float v) {
    auto n = static_cast<int64_t>(data_.size());
    if (wrap_) {
      if (index >= n) index -= n;  // a tail runs at most a little past the end: skip the division
      if (index < 0 || index >= n) index = ((index % n) + n) % n;
    } else if (index < 0 || index >= n) {
      return;
    }
    data_[static_cast<size_t>(index)] += v;
  }
  float operator[](size_t i) const { return data_[i]; }
  // Adds another buffer of the same length, scaled.
  void mix(const Buffer& other, float gain);
  // A feedback echo (delay in s, feedback 0..1, wet level); on a wrapping buffer the echoes wrap too.
  void echo(double delaySeconds, float feedback, float wet);
  std::vector<float>& data() { return data_; }
  std::vector<float> take() { return std::move(data_); }

 private:
  std::vector<float> data_;
  bool wrap_;
};

// Scales so that the loudest sample is `peak` (a silent buffer stays silent).
void normalize(std::vector<float>& samples, float peak);
// Blends the last `fadeSeconds` into the start and drops them, so the sound loops without a seam.
// Anything periodic in the sound whose period divides the remaining length stays untouched.
void makeLoop(std::vector<float>& samples, double fadeSeconds);

// exp(-t / tau) one sample at a time, by multiplication: the cheap way to shape many notes.
class Decay {
 public:
  explicit Decay(double tauSeconds);
  float next() {
    float v = v_;
    v_ *= k_;
    return v;
  }

 private:
  float v_ = 1, k_;
};

// A linear rise over `attack` s, then an exponential fall with time constant `tau` s, sample by sample.
class AttackDecay {
 public:
  AttackDecay(double attackSeconds, double tauSeconds)
      : rise_(attackSeconds > 0 ? static_cast<int>(attackSeconds * kRate) : 0), fall_(tauSeconds) {}
  float next() {
    if (i_ < rise_) return static_cast<float>(i_++) / static_cast<float>(rise_);
    return fall_.next();
  }

 private:
  int rise_, i_ = 0;
  Decay fall_;
};

// 0 → 1 over `attack`, then holding, then 1 → 0 over `release` ending at `length` (all s).
float envelopeAR(double t, double attack, double length, double release);
// A short linear attack, then an exponential decay with time constant `tau` (s).
float envelopeDecay(double t, double attack, double tau);

}  // namespace zv::synth
