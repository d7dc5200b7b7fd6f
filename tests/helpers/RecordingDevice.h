#pragma once
// An output that keeps what it hears: the null device's pace (the real time of each frame), but each
// frame's share of the mix is rendered and appended, so a test can listen to a run afterwards.
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace zv::test {

class RecordingDevice : public AudioDevice {
 public:
  static constexpr int kRate = 48000;  // Hz

  int sampleRate() const override { return kRate; }
  void start(Mixer&) override {}
  void pump(Mixer& mixer, double seconds) override {
    carry_ += seconds * kRate;
    double whole = std::floor(carry_);
    carry_ -= whole;
    auto n = static_cast<size_t>(whole);
    size_t at = stereo.size();
    stereo.resize(at + 2 * n);
    mixer.render(stereo.data() + at, n);
  }
  size_t frames() const { return stereo.size() / 2; }
  float left(size_t frame) const { return stereo[2 * frame]; }

  std::vector<float> stereo;  // interleaved left, right

 private:
  double carry_ = 0;
};

}  // namespace zv::test
