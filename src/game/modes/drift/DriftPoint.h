#pragma once
// A checkpoint gate of a drift course. When it is first shown it claims the target arrow; the arrow
// then shows only while the gate is off screen. Driving through it reveals what comes next (the next
// gate or hold zone first) and the gate goes. Its decoy flag stands where the next gate will be.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class DriftPoint : public Component {
 public:
  static constexpr double kHideArrowDelay = 0.4;  // s after the gate appears
  static constexpr double kRemoveDelay = 0.2;     // s after it is passed

  std::vector<Ref<GameObject>> acilcak;  // revealed when passed; the next gate or zone first
  Ref<AudioSource> okses;                // pass sound, from the object "point"
  Ref<GameObject> cars;                  // the car holder "Cars", which carries the arrow's manager
  Ref<GameObject> hedefsecici;           // the target arrow
  Ref<GameObject> flagfake;              // decoy flag, moved to where the next gate will be

  void start() override;
  void onBecameVisible() override;
  void onBecameInvisible() override;
  void onTriggerEnter(GameObject& other) override;
  // Hides the arrow.
  void calis();

  static void describe(ClassBuilder<DriftPoint>& b) {
    b.field("acilcak", &DriftPoint::acilcak);
    b.field("okses", &DriftPoint::okses);
    b.field("cars", &DriftPoint::cars);
    b.field("hedefsecici", &DriftPoint::hedefsecici);
    b.field("flagfake", &DriftPoint::flagfake);
    b.op("calis", &DriftPoint::calis);
  }

 private:
  void showArrow(bool on, const char* word);
  bool passed_ = false;
};

}  // namespace zv::game
