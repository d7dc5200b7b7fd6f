#pragma once
// The mixer: a fixed pool of voices, each a clip read at its own rate with a left and a right gain,
// summed into stereo float frames and soft-limited into [-1, 1]. It has no clock or thread of its
// own: a device pulls frames from it (render), or, with no device, the audio system moves it on in
// step with real time (advance). Nothing on those two paths allocates.
//
// Not thread-safe by itself: while a device pulls from its own thread, every other call happens
// under the device's lock (AudioSystem takes it).
#include <array>
#include <cstddef>
#include <cstdint>

namespace zv {

class AudioClip;

// A voice handle: its slot and the slot's generation, so a handle to a voice that ended (and whose
// slot now plays something else) reads as stopped and changes nothing.
struct VoiceId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const VoiceId&) const = default;
};

struct VoiceStart {
  bool loop = false;
  float pitch = 1;  // playback rate factor, > 0
  float gainLeft = 1, gainRight = 1;
  float scale = 1;     // this voice's share of the gains (a one-shot's volume)
  uint32_t owner = 0;  // who started it, to pause or stop all of one source's voices
};

class Mixer {
 public:
  static constexpr int kMaxVoices = 64;
  static constexpr size_t kBlockFrames = 512;  // mixed at a time; longer requests go in pieces
  static constexpr float kLimitKnee = 0.8f;    // output level where the soft limit starts
  static constexpr float kMinPitch = 0.01f, kMaxPitch = 8.0f;

  explicit Mixer(int sampleRate = 48000);
  int sampleRate() const { return sampleRate_; }  // Hz of the output
  void setSampleRate(int hz);

  // Starts a voice. With every slot busy it takes the quietest one-shot (never a loop); with
  // none of those it refuses and returns an empty handle.
  VoiceId start(const AudioClip& clip, const VoiceStart& params);
  // Stops fade out over the next mixed block instead of cutting, so they do not click.
  void stop(VoiceId id);
  void stopOwner(uint32_t owner);
  void stopAll();
  void setPaused(VoiceId id, bool paused);
  void setOwnerPaused(uint32_t owner, bool paused);
  void setPitch(VoiceId id, float pitch);
  void setLoop(VoiceId id, bool loop);
  // Gains (times the voice's scale) are reached smoothly over the next mixed block.
  void setGains(VoiceId id, float left, float right);

  // Started and not yet ended or stopped (a paused voice is alive).
  bool alive(VoiceId id) const { return find(id) != nullptr; }
  bool paused(VoiceId id) const;
  double position(VoiceId id) const;  // s into the clip
  int activeVoices() const;

  void setMasterGain(float gain);
  float masterGain() const { return master_; }

  // Mixes `frames` stereo frames into `out` (interleaved left, right), replacing what was there.
  void render(float* out, size_t frames);
  // Moves every voice on by `frames` without mixing (nobody listens).
  void advance(size_t frames);

  // The soft limit: unchanged up to the knee, then bending smoothly towards ±1, never past it.
  static float softLimit(float x);

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    double pos = 0;   // clip frames
    double step = 1;  // clip frames per output frame
    float pitch = 1;
    float scale = 1;
    float gainL = 0, gainR = 0;      // now
    float targetL = 0, targetR = 0;  // reached by the end of the next block
    uint32_t owner = 0;
    uint16_t generation = 1;
    bool active = false;
    bool loop = false;
    bool paused = false;
    bool fading = false;  // stopped: silent after this block, no handle reaches it
  };

  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  void retire(Voice& v);
  void mixVoice(Voice& v, size_t frames);
  double stepOf(const Voice& v) const;

  int sampleRate_;
  float master_ = 1;
  std::array<Voice, kMaxVoices> voices_{};
  std::array<float, kBlockFrames> left_{}, right_{};
};

}  // namespace zv
