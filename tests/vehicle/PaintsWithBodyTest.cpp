// The roof panel of every player car takes the body's paint and texture, whenever they change.
#include <gtest/gtest.h>

#include "engine/graphics/Graphics.h"
#include "vehicle/CarTestKit.h"
#include "vehicle/look/CarLamps.h"

namespace zv {
namespace {

TEST(PaintsWithBody, TheRoofTakesTheBodysPaintAndTexture) {
  for (const char* prefab : {"car1", "car2", "car3"}) {
    test::CarTestEngine t;
    registerCarLookClasses(t.engine.registry());
    ASSERT_TRUE(
        t.flat(std::string(R"({"prefab": ")") + prefab + R"(", "name": "Car", "position": [0, 0.6, 0]})"));
    t.frames(1);
    GameObject* car = t.engine.world().find("Car");
    auto* body = car->child("Body")->getComponent<MeshRenderer>();
    auto* roof = car->child("Roof")->getComponent<MeshRenderer>();
    body->mat().color = Color::rgb8(10, 200, 30);
    body->mat().texture = "stripes";
    EXPECT_EQ(roof->mat().color, body->mat().color) << prefab;
    EXPECT_EQ(roof->mat().texture, "stripes") << prefab;
  }
}

}  // namespace
}  // namespace zv
