/*
 * Adds the car package's component classes to the registry it is handed, each under a string equal
 * to its C++ class name; no state is kept here.
 */
#include "engine/core/Registry.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"
#include "vehicle/FollowDriver.h"
#include "vehicle/KeyboardDriver.h"
#include "vehicle/RouteDriver.h"
#include "vehicle/Vehicle.h"
#include "vehicle/WheelCollider.h"

namespace zv {

void registerVehicleClasses(Registry& r) {
  r.add<WheelCollider>("WheelCollider");
  r.add<CarController>("CarController");
  r.add<FollowDriver>("FollowDriver");
  r.add<RouteDriver>("RouteDriver");
  r.add<CarCamera>("CarCamera");
  r.add<KeyboardDriver>("KeyboardDriver");
}

}  // namespace zv
