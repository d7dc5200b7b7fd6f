/*
 * Turns the car's revs and throttle into the pitch and volume of one looped clip. The start finds
 * the car and prepares the source, and each update then feeds it; no car, a stopped engine or a
 * sleeping car stops the clip.
 */
#include "game/ingame/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "vehicle/CarController.h"

namespace zv::game {

void EngineSound::start() {
  for (GameObject* o = &object(); o; o = o->parent())
    if (o->getComponent<CarController>()) {
      car_ = o->getRef<CarController>();
      break;
    }
  if (!source) {
    AudioSource* added = object().addComponent<AudioSource>();
    source = Ref<AudioSource>(std::static_pointer_cast<AudioSource>(object().sharedComponent(added)));
  }
  if (source->clip.empty()) source->setClip("engine");
  source->loop = true;
  source->pauseWithTime = true;
  source->spatial = false;
  volume_ = idleVolume;
}

// Twice baseRpm gives pitch 2; non-finite revs or a base of 0 or less give 1.
float EngineSound::pitchFor(float rpm) const {
  return std::isfinite(rpm) && baseRpm > 0 ? rpm / baseRpm : 1.0f;
}

// With the default volumes, half throttle gives 0.35 + 0.45 * 0.5 = 0.575.
float EngineSound::volumeFor(float throttle) const {
  float t = std::isfinite(throttle) ? std::clamp(throttle, 0.0f, 1.0f) : 0.0f;
  return idleVolume + (fullVolume - idleVolume) * t;
}

void EngineSound::update() {
  AudioSource* s = source.get();
  CarController* car = car_.get();
  if (!s) return;
  if (!car || !car->engineRunning() || car->sleeping) {
    if (s->isPlaying()) s->stop();
    return;
  }
  // Eased, so a tap on the pedal swells the note instead of clicking it on and off.
  float k = 1 - std::exp(-volumeRate * engine().time().dt());
  // The exponential share keeps the easing independent of frame rate: at rate 6, a 1/60 s frame
  // closes about 9.5% of the gap.
  volume_ += (volumeFor(car->input.throttle) - volume_) * k;
  s->setPitch(pitchFor(car->rpm()));
  s->setVolume(volume_);
  s->play();  // a held loop goes on
}

void EngineSound::onDisable() {
  if (AudioSource* s = source.get()) s->stop();
}

}  // namespace zv::game
