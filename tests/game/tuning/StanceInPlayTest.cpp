// A car lowered and cambered in the garage sits lower and leans its wheels in a play scene, as the
// physics and the wheel models see it, not only as numbers on its wheels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/menu/HubFixture.h"
#include "vehicle/CarController.h"

namespace zv::game {
namespace {

struct Stance {
  float height;  // m, the car's origin above the ground at rest
  float lean;    // the front-left wheel model's up axis along the car's right axis
  float travel;  // m, the front-left wheel's suspension distance
};

Stance restIn(const char* scene, int airp, int camberp) {
  test::Hub hub([&](ProgressStore& s) {
    s.writeInt("bcars", 1);
    s.writeInt("prklevels", 1);
    s.writeInt("airp", airp);
    s.writeInt("camberp", camberp);
  });
  hub.engine->scenes().load(scene);
  hub.frames(4 * 60);  // loaded, dropped onto its wheels and settled
  GameObject* car = hub.engine->world().find("Player(Drift)");
  EXPECT_NE(car, nullptr);
  if (!car) return {};
  auto* controller = car->getComponent<CarController>();
  WheelCollider* fl = controller ? controller->frontLeftWheel.get() : nullptr;
  EXPECT_NE(fl, nullptr);
  if (!fl || !fl->visual) return {};
  Vec3 up = fl->visual->rotation().rotate({0, 1, 0});
  return {car->position().y, std::fabs(up.x * car->right().x + up.y * car->right().y + up.z * car->right().z),
          fl->suspensionDistance};
}

TEST(StanceInPlay, LoweredAndCamberedCarSitsLowerAndLeansItsWheels) {
  Stance normal = restIn("park", 0, 0);
  Stance tuned = restIn("park", 2, 1);
  EXPECT_FLOAT_EQ(normal.travel, 0.1f);
  EXPECT_FLOAT_EQ(tuned.travel, 0.01f);
  // The travel lost is what the chassis comes down by, less what the springs held at rest.
  EXPECT_LT(tuned.height, normal.height - 0.03f);
  EXPECT_LT(normal.lean, 0.01f);
  EXPECT_NEAR(tuned.lean, std::sin(3.0f * kDegToRad), 0.01f);  // front camber 3 degrees
}

}  // namespace
}  // namespace zv::game
