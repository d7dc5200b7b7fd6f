#pragma once
// The lamps of a car that change with its state: indicators blinking on the side that is set (in
// the car's own blinking phase), brake lamps while braking, reversing lamps while in reverse. Each
// lamp is an object shown or hidden; the car is the CarController on this object or a parent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class CarController;
class Registry;

class CarLamps : public Component {
 public:
  std::vector<Ref<GameObject>> leftIndicators, rightIndicators, brakeLamps, reverseLamps;

  void start() override;
  void lateUpdate() override;

  static void describe(ClassBuilder<CarLamps>& b) {
    b.field("leftIndicators", &CarLamps::leftIndicators);
    b.field("rightIndicators", &CarLamps::rightIndicators);
    b.field("brakeLamps", &CarLamps::brakeLamps);
    b.field("reverseLamps", &CarLamps::reverseLamps);
  }

 private:
  Ref<CarController> car_;
};

void registerCarLookClasses(Registry& registry);

}  // namespace zv
