/*
 * Passes a source's play, stop and pause calls on to the audio system, which holds the voices. A
 * source joins through attach() and leaves when it is disabled or destroyed; while it is out,
 * system_ is null and stop or pause calls do nothing. Pitch and volume are only stored here.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace zv {

AudioSystem* AudioSource::attach() {
  if (system_) return system_;
  if (!isActiveAndEnabled()) return nullptr;  // a hidden source stays silent, as a removed one
  // add() sets system_, so the return below gives the joined system, or null when the engine has
  // none.
  if (auto* s = engine().system<AudioSystem>()) s->add(*this);
  return system_;
}

void AudioSource::onEnable() {
  AudioSystem* s = attach();
  if (!s) return;
  s->resolve(*this);  // makes the clip now, while the scene loads, rather than at the first play
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  if (system_) system_->remove(*this);
}

void AudioSource::onDestroy() {
  // remove() clears system_, so a source already disabled is not removed twice.
  if (system_) system_->remove(*this);
}

void AudioSource::play() {
  if (AudioSystem* s = attach()) s->play(*this);
}

void AudioSource::stop() {
  if (system_) system_->stop(*this);
}

void AudioSource::pause() {
  if (system_) system_->setPaused(*this, true);
}

void AudioSource::unPause() {
  if (system_) system_->setPaused(*this, false);
}

void AudioSource::playOneShot(float volumeScale) {
  playOneShot({}, volumeScale);
}

void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
  if (AudioSystem* s = attach()) s->playOneShot(*this, clipName, volumeScale);
}

double AudioSource::playbackTime() const {
  return system_ && voice_ ? system_->timeOf(voice_) : 0.0;
}

void AudioSource::setPitch(float p) {
  // NaN would pass through clamp, so a value that is not finite leaves the old pitch in place.
  if (std::isfinite(p)) pitch = std::clamp(p, Mixer::kMinPitch, Mixer::kMaxPitch);
}

void AudioSource::setVolume(float v) {
  if (std::isfinite(v)) volume = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace zv
