#pragma once
// The distance sensor on screen: a bar for the front and one for the rear, each of three segments
// that light up as an obstacle comes nearer (one within `uzak`, two within `orta`, three at `yakin`
// or closer), green, yellow and red, beside the warning sounds. It reads the sensor of the player's
// car shown in the scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class SensorScript;

class ParkSensorDisplay : public Component {
 public:
  std::vector<Ref<GameObject>> front;  // the front bar's segments, far to near (Images)
  std::vector<Ref<GameObject>> rear;   // the rear bar's segments

  void update() override;

  static void describe(ClassBuilder<ParkSensorDisplay>& b) {
    b.field("front", &ParkSensorDisplay::front);
    b.field("rear", &ParkSensorDisplay::rear);
  }

 private:
  void show(const std::vector<Ref<GameObject>>& bar, float reading, const SensorScript& s);
  Ref<SensorScript> sensor_;
};

}  // namespace zv::game
