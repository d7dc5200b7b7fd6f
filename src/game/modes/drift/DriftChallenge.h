#pragma once
// The 100 s challenge of the free-drift maps: a pad beside the road with the challenge car parked on
// it. Driving onto the pad puts the player in the challenge car (its own timed counter starts as it
// appears) and swaps the free-drift labels for the challenge's. One go per visit to the map.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class DriftChallenge : public Component {
 public:
  Ref<GameObject> challengeCar;  // hidden until the challenge starts; carries CarDrifting
  Ref<GameObject> parkedLook;    // the car shown standing on the pad until then
  Ref<GameObject> freeLabels;    // the free-drift labels, hidden during the challenge
  Ref<GameObject> challengeLabels;

  void start() override;
  void onTriggerEnter(GameObject& other) override;

  static void describe(ClassBuilder<DriftChallenge>& b) {
    b.field("challengeCar", &DriftChallenge::challengeCar);
    b.field("parkedLook", &DriftChallenge::parkedLook);
    b.field("freeLabels", &DriftChallenge::freeLabels);
    b.field("challengeLabels", &DriftChallenge::challengeLabels);
  }
};

}  // namespace zv::game
