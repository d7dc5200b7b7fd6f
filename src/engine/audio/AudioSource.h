#pragma once
// A sound on an object: a named clip (see ClipLibrary) played once or looped, with its volume and
// pitch, heard either everywhere alike or from where the object is (spatial). The audio system
// owns the playing voices; a source only holds handles, and leaves the system when it is disabled
// or removed, which stops everything it plays.
//
// Fields and operations as scenes, buttons and the script see them:
//   clip loop volume pitch playOnAwake spatial minDistance maxDistance pauseWithTime; isPlaying (read only)
//   Play Stop Pause UnPause PlayOneShot
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {

class AudioSystem;
class AudioClip;

class AudioSource : public Component {
 public:
  std::string clip;  // clip name
  bool loop = false;
  float volume = 1;            // 0..1
  float pitch = 1;             // playback rate factor, > 0
  bool playOnAwake = false;    // plays each time the object becomes active
  bool spatial = false;        // heard from the object's place, relative to the listener
  float minDistance = 5;       // m: full volume up to here
  float maxDistance = 100;     // m: silent from here on
  bool pauseWithTime = false;  // holds while the game's time scale is 0 (a pause menu)

  // Plays the clip from its start. A looping source that already plays this clip keeps going, so a
  // caller may ask every frame while a sound should hold (a sensor band); anything else restarts.
  void play();
  // Stops the clip and this source's one-shots.
  void stop();
  void pause();
  void unPause();
  // The clip once more, or another clip, on top of whatever plays; at volume × volumeScale.
  void playOneShot(float volumeScale = 1);
  void playOneShot(std::string_view clipName, float volumeScale = 1);

  // Playing and not paused. It turns false at the end of the frame in which a clip ends.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip that play() started (0 when none plays).
  double playbackTime() const;

  // Cheap enough for every frame (an engine following its rpm): stored here, and handed to the mixer
  // once, when the audio system syncs at the end of the frame. Clamped to [0.01, 8].
  void setPitch(float p);
  void setVolume(float v);  // clamped to [0, 1]
  // The clip the next play uses.
  void setClip(std::string_view name) { clip = name; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  static void describe(ClassBuilder<AudioSource>& b) {
    b.field("clip", &AudioSource::clip);
    b.field("loop", &AudioSource::loop);
    b.field("volume", &AudioSource::volume).range(0, 1);
    b.field("pitch", &AudioSource::pitch).range(Mixer::kMinPitch, Mixer::kMaxPitch);
    b.field("playOnAwake", &AudioSource::playOnAwake);
    b.field("spatial", &AudioSource::spatial);
    b.field("minDistance", &AudioSource::minDistance).min(0);
    b.field("maxDistance", &AudioSource::maxDistance).min(0);
    b.field("pauseWithTime", &AudioSource::pauseWithTime);
    b.readOnly("isPlaying", [](const AudioSource& s) { return s.isPlaying(); });
    b.op("Play", &AudioSource::play);
    b.op("Stop", &AudioSource::stop);
    b.op("Pause", &AudioSource::pause);
    b.op("UnPause", &AudioSource::unPause);
    b.op("PlayOneShot", [](AudioSource& s) { s.playOneShot(); });
  }

 private:
  friend class AudioSystem;
  // Joins the engine's audio system if it is active and not yet in; the system, or nullptr.
  AudioSystem* attach();

  AudioSystem* system_ = nullptr;
  size_t slot_ = 0;  // place in the system's list
  uint32_t id_ = 0;  // owner of its voices in the mixer
  VoiceId voice_;    // the clip played by play(); one-shots are not tracked one by one
  const AudioClip* voiceClip_ = nullptr;
  const AudioClip* resolved_ = nullptr;  // `clip` looked up, while `clip` still equals resolvedName_
  std::string resolvedName_;
  bool resolvedOnce_ = false;
  bool clipPending_ = false;     // `clip` is still being made in the background
  bool startWhenReady_ = false;  // play() came while it was
  bool playing_ = false;
  bool paused_ = false;
  bool heldByTime_ = false;
};

}  // namespace zv
