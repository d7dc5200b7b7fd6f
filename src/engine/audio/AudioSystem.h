#pragma once
// The audio system: owns the clips, the mixer and the output device, keeps the list of enabled
// sources, and once a frame (after every lateUpdate) hands their volume, pitch and place to the
// mixer, moves the null device on, and reads back which clips have ended.
//
// Spatial sources are heard from the listener (an AudioListener, else the drawing camera): full
// volume up to minDistance, then falling as minDistance / distance and fading to silence at
// maxDistance; panned by how far to the listener's right or left they are.
//
// Master volume: setting "audio.volume" (0..1, default 0.8; `--set audio.volume=0` mutes). Music
// volume: setting "audio.music" (0..1, default 0.7), a share of the master volume taken by every
// source that plays a music loop (see ClipLibrary::isMusic). A value out of range or not a number is
// logged once and the default is used.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zv {

class AudioListener;
class AudioSource;
class Camera;
class Engine;
class Registry;

class AudioSystem : public EngineSystem {
 public:
  static constexpr float kDefaultVolume = 0.8f;
  static constexpr float kDefaultMusicVolume = 0.7f;
  static constexpr double kLateClipLimit = 0.3;  // s a playClip may wait for its clip to be made
  static constexpr float kMaxPan = 0.7f;  // a sound fully to one side still reaches the other ear a little

  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  ClipLibrary& clips() { return clips_; }
  // A clip by name if it is ready, else nullptr: `pending` says it is still being made; an unknown
  // name is logged once.
  const AudioClip* clip(std::string_view name, bool& pending);

  // Replaces the output (the null device is the default). The old one is closed first.
  void setDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() { return *device_; }
  // The mixer; while a real device runs, touch it only under AudioLock(device()).
  Mixer& mixer() { return mixer_; }

  float masterVolume() const { return master_; }
  void setMasterVolume(float volume);  // 0..1
  bool muted() const { return muted_; }
  void setMuted(bool muted);
  float musicVolume() const { return music_; }
  void setMusicVolume(float volume);  // 0..1; playing music follows within a frame
  // Everything that is not music (engines, clicks, beeps), as a share of the master volume.
  float effectsVolume() const { return effects_; }
  void setEffectsVolume(float volume);  // 0..1; playing sounds follow within a frame

  // A clip once, heard everywhere alike and tied to no source (a count-down's beep). A clip still
  // being made starts the frame it is ready, unless that is more than kLateClipLimit of real time
  // later, when it would be out of place.
  void playClip(std::string_view name, float volume = 1);

  Vec3 listenerPosition() const { return listenerPos_; }
  size_t sourceCount() const { return sources_.size(); }
  // Left and right gains a source would have now, from its volume and place.
  void gainsFor(const AudioSource& source, float& left, float& right) const;

  void lateStep() override;
  void sceneChanged() override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void add(AudioSource& s);
  void remove(AudioSource& s);
  void addListener(AudioListener& l);
  void removeListener(AudioListener& l);
  const AudioClip* resolve(AudioSource& s);
  // Call with the device locked.
  void startVoice(AudioSource& s, const AudioClip& c);
  void play(AudioSource& s);
  void stop(AudioSource& s);
  void setPaused(AudioSource& s, bool paused);
  void playOneShot(AudioSource& s, std::string_view clipName, float volumeScale);
  double timeOf(VoiceId voice);
  void applyMaster();
  float readVolume(std::string_view setting, float fallback);
  void startLateClips();
  void updateListener();
  Ref<Camera> findCamera() const;
  // Each object's first camera, in scene order, found again when the scene's components change.
  mutable std::vector<Camera*> cameras_;
  mutable uint64_t camerasGeneration_ = ~uint64_t{0};

  static constexpr uint64_t kCameraScanFrames = 30;  // a new camera with a higher depth is heard within this

  Engine& engine_;
  ClipLibrary clips_;
  Mixer mixer_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::set<std::string, std::less<>> reported_;  // unknown clip names already logged
  uint32_t nextId_ = 1;
  float master_ = kDefaultVolume;
  float music_ = kDefaultMusicVolume;
  // playClip()s waiting for their clip; room for the names is reserved up front, so waiting allocates
  // nothing.
  struct LateClip {
    std::string name;
    float volume = 0;
    double until = 0;  // s of real time
  };
  std::array<LateClip, 4> late_{};
  size_t lateCount_ = 0;
  bool muted_ = false;
  float effects_ = 1;
  Ref<Camera> camera_;
  uint64_t nextCameraScan_ = 0;
  Vec3 listenerPos_;
  Vec3 listenerRight_{1, 0, 0};
};

// AudioSource and AudioListener.
void registerAudioClasses(Registry& registry);

}  // namespace zv
