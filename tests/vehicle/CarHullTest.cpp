// Every car prefab's hull (lower body box and cabin box): clear of the road at rest and over a kerb,
// yet solid below the cabin, so a step the wheels cannot climb stops the body instead of the wheels
// riding over it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "vehicle/CarTestKit.h"
#include "vehicle/look/CarLamps.h"

namespace zv::test {
namespace {

class HullHits : public Component {
 public:
  int ground = 0, kerb = 0;
  float lowestKerbHit = 99;  // m, world height of the lowest hull contact with the kerb
  void onCollisionEnter(const Contact& c) override {
    if (!c.other) return;
    if (c.other->name() == "Ground") ++ground;
    if (c.other->name() == "Kerb") {
      ++kerb;
      lowestKerbHit = std::min(lowestKerbHit, c.point.y);
    }
  }
};

class CarHull : public ::testing::TestWithParam<const char*> {};

TEST_P(CarHull, ClearsAKerbButNotAStep) {
  struct Case {
    float height;  // m
    bool hits;
  };
  for (Case c : {Case{0.15f, false}, Case{0.3f, true}}) {
    CarTestEngine t;
    registerCarLookClasses(t.engine.registry());
    // A raised pavement 10 m ahead, met at 30° so the wheels climb one by one; long enough to drive
    // off its far edge too.
    char kerb[256];
    std::snprintf(kerb, sizeof kerb,
                  R"({"name": "Kerb", "position": [0, %.3f, 16], "rotation": [0, 30, 0],
                      "components": [{"class": "BoxCollider", "size": [40, %.3f, 12]}]})",
                  c.height / 2, c.height);
    ASSERT_TRUE(t.flat(std::string(R"({"prefab": ")") + GetParam() +
                       R"(", "name": "Car", "position": [0, 0.05, 0]}, )" + kerb));
    CarController& car = *t.car("Car");
    auto* hits = car.object().addComponent<HullHits>();
    t.seconds(1);
    EXPECT_EQ(hits->ground, 0) << GetParam() << ": the hull touches the road at rest";
    t.drive(car, input(1), 6);  // reaches the kerb at about 30 km/h
    SCOPED_TRACE(std::string(GetParam()) + ", kerb " + std::to_string(c.height) + " m");
    EXPECT_EQ(hits->kerb > 0, c.hits);
    if (c.hits) {
      EXPECT_LT(hits->lowestKerbHit, c.height + 0.01f);  // the lower box, not the cabin
    } else {
      EXPECT_GT(car.object().position().z, 26);  // over it and off the far edge
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Prefabs, CarHull, ::testing::Values("playercar", "car1", "car2", "car3"));

}  // namespace
}  // namespace zv::test
