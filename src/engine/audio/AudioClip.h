#pragma once
// A sound held in memory: mono samples at the clip's own rate, kept as 16-bit (what the device
// plays anyway, and half the memory of the floats they are made as). Clips are made once (see
// ClipLibrary) and never change afterwards, so the mixer reads them from the device thread freely.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zv {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, const std::vector<float>& samples)
      : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 44100), frames_(samples.size()) {
    data_.reserve(frames_ + 2);
    for (float v : samples) data_.push_back(toSample(v));
    // Two guard samples repeat the start, so reading one step past the end interpolates into the
    // loop's beginning without a bounds check in the mix loop.
    int16_t a = frames_ > 0 ? data_[0] : 0, b = frames_ > 1 ? data_[1] : a;
    data_.push_back(a);
    data_.push_back(b);
  }

  static constexpr float kScale = 32767.0f;  // full scale: sample / kScale is the sound in -1..1

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }  // Hz
  size_t frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / sampleRate_; }
  // frames() samples, then the two guard samples; divide by kScale.
  const int16_t* data() const { return data_.data(); }
  float operator[](size_t i) const { return static_cast<float>(data_[i]) / kScale; }

 private:
  std::string name_;
  int sampleRate_;
  size_t frames_ = 0;
  std::vector<int16_t> data_;

  static int16_t toSample(float v) {
    // Past full scale clips; NaN is silence.
    float c = v == v ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    return static_cast<int16_t>(std::lround(c * kScale));
  }
};

}  // namespace zv
