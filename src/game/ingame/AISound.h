#pragma once
// A computer car's engine note: the pitch follows the car's speed, 1 at 13 m/s and 0 standing still.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/RigidBody.h"

namespace zv::game {

class AISound : public Component {
 public:
  static constexpr float kSpeedAtPitchOne = 13;  // m/s

  Ref<AudioSource> CarAudio;  // the engine sound
  Ref<RigidBody> rigidbody;   // the car's body

  void update() override;

  static void describe(ClassBuilder<AISound>& b) {
    b.field("CarAudio", &AISound::CarAudio);
    b.field("rigidbody", &AISound::rigidbody);
  }
};

}  // namespace zv::game
