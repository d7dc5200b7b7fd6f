#pragma once
// A sound held in memory: mono float samples at the clip's own rate. Clips are made once (see
// ClipLibrary) and never change afterwards, so the mixer reads them from the device thread freely.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zv {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples)
      : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 44100), data_(std::move(samples)) {
    frames_ = data_.size();
    // Two guard samples repeat the start, so reading one step past the end interpolates into the
    // loop's beginning without a bounds check in the mix loop.
    float a = frames_ > 0 ? data_[0] : 0.0f, b = frames_ > 1 ? data_[1] : a;
    data_.push_back(a);
    data_.push_back(b);
  }

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }  // Hz
  size_t frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / sampleRate_; }
  // frames() samples, then the two guard samples.
  const float* data() const { return data_.data(); }
  float operator[](size_t i) const { return data_[i]; }

 private:
  std::string name_;
  int sampleRate_;
  size_t frames_ = 0;
  std::vector<float> data_;
};

}  // namespace zv
