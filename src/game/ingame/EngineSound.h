#pragma once
// The player's engine note: a looped "engine" clip whose pitch follows the car's revs (rpm / the rpm
// the clip is recorded at) and whose volume rises with the throttle, from an idle hum to full song.
// It sits on the player's car (the CarController on its object or a parent) and plays through the
// AudioSource given (with the "engine" clip unless the scene names another), or one it adds to its
// object; it is heard everywhere alike, as the camera follows the car. A stopped engine falls silent;
// frozen time (a time scale of 0) holds it.
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEffects.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class CarController;
}

namespace zv::game {

class EngineSound : public Component {
 public:
  Ref<AudioSource> source;                              // empty: one is added at the start
  float baseRpm = static_cast<float>(sfx::kEngineRpm);  // rpm at pitch 1
  float idleVolume = 0.35f;                             // 0..1 with the throttle closed
  float fullVolume = 0.8f;                              // 0..1 at full throttle
  float volumeRate = 6;                                 // 1/s: how fast the volume follows the throttle

  void start() override;
  void update() override;
  void onDisable() override;

  // Pitch and target volume for a state of the engine.
  float pitchFor(float rpm) const;
  float volumeFor(float throttle) const;

  static void describe(ClassBuilder<EngineSound>& b) {
    b.field("source", &EngineSound::source);
    b.field("baseRpm", &EngineSound::baseRpm).min(1);
    b.field("idleVolume", &EngineSound::idleVolume).range(0, 1);
    b.field("fullVolume", &EngineSound::fullVolume).range(0, 1);
    b.field("volumeRate", &EngineSound::volumeRate).min(0);
  }

 private:
  Ref<CarController> car_;
  float volume_ = 0;
};

}  // namespace zv::game
