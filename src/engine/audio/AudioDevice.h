#pragma once
// Where the mixed sound goes. A real output (the SDL2 one lives in src/app, as only the app knows
// SDL2) pulls frames from the mixer on its own thread; the null device, used headless and in
// tests, has nobody listening and just moves the mixer on by the real time of each frame, so
// clips still end, loops still turn and a run stays exactly repeatable.
#include <cmath>
#include <cstddef>

#include "engine/audio/Mixer.h"

namespace zv {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Output rate, Hz; the audio system sets the mixer to it before start.
  virtual int sampleRate() const = 0;
  // Starts taking frames from the mixer, which outlives the device.
  virtual void start(Mixer& mixer) = 0;
  // Once a frame, with the frame's real time in s (under the lock). A device that pulls on its
  // own thread does nothing here.
  virtual void pump(Mixer& /*mixer*/, double /*seconds*/) {}
  // Keeps the device's thread out of the mixer while the game changes it.
  virtual void lock() {}
  virtual void unlock() {}
};

class NullAudioDevice : public AudioDevice {
 public:
  explicit NullAudioDevice(int sampleRate = 48000) : rate_(sampleRate) {}
  int sampleRate() const override { return rate_; }
  void start(Mixer&) override {}
  void pump(Mixer& mixer, double seconds) override {
    // Whole frames only; the remainder carries, so many short frames add up exactly.
    carry_ += seconds * rate_;
    double whole = std::floor(carry_);
    carry_ -= whole;
    if (whole > 0) mixer.advance(static_cast<size_t>(whole));
  }

 private:
  int rate_;
  double carry_ = 0;
};

class AudioLock {
 public:
  explicit AudioLock(AudioDevice& device) : device_(device) { device_.lock(); }
  ~AudioLock() { device_.unlock(); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  AudioDevice& device_;
};

}  // namespace zv
