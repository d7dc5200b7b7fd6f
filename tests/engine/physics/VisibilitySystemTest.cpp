// The visibility pass keeps its answers per patch of ground and answers moving parts around their
// parents, but it must say exactly what testing every renderer every frame would say. A scene of
// still props and of cars made of nested, scaled parts drives about under a moving, turning camera;
// parts spin, bounce and swing, lamps are shown and hidden, cars grow, renderers are enabled and
// disabled, a prop is moved by hand and left to settle, renderers, a car and a camera come and go, and one
// frame brings more notes than the world keeps; a sign's board jumps into view while the sign stays out,
// and so does a car's plate while the car drives on.
// Every frame each renderer's `visible` is checked against the plain test, with the transforms composed here:
// the check reads nothing that the pass may have chosen not to work out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/Graphics.h"
#include "engine/physics/Frustum.h"
#include "engine/physics/PhysicsTestKit.h"

namespace zv::test {
namespace {

struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

// The world transform as GameObject works it out, step for step, without asking the object.
Pose poseOf(const GameObject& o) {
  const GameObject* parent = o.parent();
  if (!parent) return {o.localPosition(), o.localRotation(), o.localScale()};
  Pose p = poseOf(*parent);
  Vec3 lp = o.localPosition(), ps = parent->localScale(), ls = o.localScale();
  Vec3 scaled{lp.x * ps.x, lp.y * ps.y, lp.z * ps.z};
  return {p.position + p.rotation.rotate(scaled),
          (p.rotation * o.localRotation()).normalized(),
          {ls.x * p.scale.x, ls.y * p.scale.y, ls.z * p.scale.z}};
}

MeshRenderer& addRenderer(GameObject& o, Vec3 size) {
  auto* r = o.addComponent<MeshRenderer>();
  r->size = size;
  return *r;
}

struct Car {
  GameObject* root;
  GameObject* pivot;  // a wheel's hub: no mesh of its own, scaled
  GameObject* lamp;
  GameObject* arm;      // a wheel's mount, read every frame, as a wheel reads its own
  GameObject* knuckle;  // below the mount on some cars, moved below it; or nullptr
  GameObject* tyre;     // below the knuckle, or placed below the mount every frame
  GameObject* plate;    // no mesh of its own, still, but for one jump out and back
};

struct ViewCase {
  const char* name;
  bool orthographic;
  float height;  // m, the camera above the ground
  float pitch;   // degrees, down
  float pace;    // of the camera's travel: slow, answers near the edges hold for many frames
};

class VisibilityMatchesThePlainTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(VisibilityMatchesThePlainTest, EveryFrame) {
  const ViewCase& view = GetParam();
  PhysicsTestEngine t;
  ASSERT_TRUE(t.scene(R"({"name": "v", "objects": []})"));
  World& w = t.engine.world();
  GameObject& camObject = w.createObject("Cam");
  auto* cam = camObject.addComponent<Camera>();
  cam->farClip = 220;
  cam->orthographic = view.orthographic;
  cam->orthoSize = 40;

  // Still props on a grid wider than the view, one ground wider than a patch.
  std::vector<MeshRenderer*> props;
  for (int i = 0; i < 400; ++i) {
    GameObject& o = w.createObject("Prop");
    o.setPosition({static_cast<float>(i % 20) * 17 - 160, 1, static_cast<float>(i / 20) * 17 - 160});
    props.push_back(&addRenderer(o, {1.0f + static_cast<float>(i % 5), 2, 1.5f}));
  }
  addRenderer(w.createObject("Ground"), {600, 0.2f, 600});

  // Cars: a scaled root, a body, a hub scaled again with its wheel below it, a lamp, a wheel on a
  // mount (below a knuckle, or placed below the mount every frame), a plate. Some roots carry a body.
  std::vector<Car> cars;
  for (int i = 0; i < 6; ++i) {
    GameObject& root = w.createObject("Car");
    if (i % 3 == 0) root.setLocalScale({1.2f, 1.2f, 1.2f});
    if (i % 2 == 0) {
      auto* rb = root.addComponent<RigidBody>();
      rb->isKinematic = true;
      rb->useGravity = false;
    }
    GameObject& body = w.createObject("Body", &root);
    addRenderer(body, {1.8f, 1.2f, 4.2f});
    addRenderer(body, {1.4f, 0.5f, 2.0f});  // its glass: two renderers on one object
    GameObject& pivot = w.createObject("Hub", &root);
    pivot.setLocalPosition({0.8f, -0.3f, 1.3f});
    pivot.setLocalScale({1.5f, 1.5f, 1.5f});
    GameObject& wheel = w.createObject("Wheel", &pivot);
    wheel.setLocalPosition({0.1f, 0, 0});
    addRenderer(wheel, {0.3f, 0.6f, 0.6f});
    GameObject& lamp = w.createObject("Lamp", &root);
    lamp.setLocalPosition({0, 0.5f, -2.1f});
    addRenderer(lamp, {0.5f, 0.2f, 0.1f});
    GameObject& arm = w.createObject("Arm", &root);
    arm.setLocalPosition({-0.8f, -0.3f, -1.3f});
    GameObject* knuckle = i % 2 ? nullptr : &w.createObject("Knuckle", &arm);
    GameObject& tyre = w.createObject("Tyre", knuckle ? knuckle : &arm);
    addRenderer(tyre, {0.3f, 0.6f, 0.6f});
    GameObject& plate = w.createObject("Plate", &root);
    plate.setLocalPosition({0, 0.2f, -2.2f});
    addRenderer(w.createObject("Board", &plate), {0.5f, 0.15f, 0.05f});
    cars.push_back({&root, &pivot, &lamp, &arm, knuckle, &tyre, &plate});
  }

  // A sign carried beside the camera, out of view, whose board jumps into view and back.
  GameObject& sign = w.createObject("Sign");
  GameObject& board = w.createObject("Board", &sign);
  addRenderer(board, {1, 1, 0.2f});

  int changes = 0, wrong = 0;
  std::vector<char> before;
  GameObject* nearer = nullptr;
  for (int frame = 0; frame < 900; ++frame) {
    // From 600 to 700 the camera stands still while the rest goes on.
    float time = view.pace * static_cast<float>(std::min(frame, 600) + std::max(frame - 700, 0)) / 60;
    float carTime = static_cast<float>(frame) / 60;
    camObject.setPosition({60 * std::sin(time * 0.3f), view.height, 60 * std::cos(time * 0.2f) - 20});
    camObject.setRotation(Quat::euler({view.pitch, time * 40, 0}));
    for (size_t i = 0; i < cars.size(); ++i) {
      float a = carTime * (0.5f + 0.1f * static_cast<float>(i)) + static_cast<float>(i);
      Car& c = cars[i];
      c.root->setPosition({(40 + 15 * static_cast<float>(i)) * std::cos(a), 0.5f, 50 * std::sin(a)});
      c.root->setRotation(Quat::yaw(a * 57.3f));
      c.root->position();  // read, as the physics step reads a body it placed
      c.pivot->setLocalPosition({0.8f, -0.3f + 0.05f * std::sin(carTime * 9), 1.3f});
      c.pivot->setLocalRotation(Quat::euler({carTime * 700, 0, 0}));
      c.lamp->setLocalPosition({6 * std::sin(carTime * 3), 0.5f, -2.1f});  // swings far out to the side
      if (frame % 37 == static_cast<int>(i)) c.lamp->setActive(!c.lamp->activeSelf());
      if (frame == 450 + static_cast<int>(i)) c.root->setLocalScale({3, 3, 3});
      float drop = 0.1f * std::sin(carTime * 7 + static_cast<float>(i));
      Vec3 mount = c.arm->position();
      if (c.knuckle)
        c.knuckle->setLocalPosition({8 * std::sin(carTime * 3), drop, 0});  // a long swing
      else
        c.tyre->setPosition(mount - c.root->rotation().rotate({0, drop, 0}));
      c.tyre->setLocalRotation(Quat::euler({carTime * 500, 0, 0}));
      if (frame == 240 + 7 * static_cast<int>(i) || frame == 270)
        c.plate->setLocalPosition({frame == 270 ? 0 : 25.0f, 0.2f, -2.2f});
    }
    Vec3 eye = camObject.position();
    Quat look = camObject.rotation();
    sign.setPosition(eye + look.rotate({view.orthographic ? 60.0f : 40, 0, 20}));
    sign.setRotation(look);
    sign.position();
    if (frame == 760 || frame == 800) board.setLocalPosition({frame == 760 ? -38.0f : 0, 0, 0});
    if (frame % 53 == 0) props[static_cast<size_t>(frame % 400)]->setEnabled(frame % 106 != 0);
    if (frame == 100) props[210]->object().setPosition({5, 1, 30});  // by hand, then left to settle
    if (frame == 300 || frame == 620)
      addRenderer(w.createObject("Late"), {2, 2, 2})
          .object()
          .setPosition({0, 1, static_cast<float>(frame / 30)});
    if (frame == 400) {
      w.destroy(props[211]->object());
      props[211] = nullptr;
    }
    if (frame == 640) {  // a driving car goes, and a renderer comes in the same frame
      w.destroy(*cars.back().root);
      cars.pop_back();
      addRenderer(w.createObject("Late"), {3, 3, 3}).object().setPosition({2, 1, 25});
    }
    if (frame == 560) {  // a camera drawing over the first one, then removed
      nearer = &w.createObject("Nearer");
      nearer->setPosition({0, 30, -60});
      nearer->addComponent<Camera>()->depth = 5;
    }
    if (frame == 580) w.destroy(*nearer);
    if (frame == 720)  // more notes than are kept: the pass must find its way without them
      for (int round = 0; round < 170; ++round)
        for (MeshRenderer* r : props) {
          if (!r) continue;
          GameObject& o = r->object();
          o.setLocalPosition(o.localPosition() + Vec3{0, round % 2 ? -0.01f : 0.01f, 0});
        }
    if (frame == 650) props[230]->object().setPosition({0, 1, 20});  // moved under a still camera
    if (frame == 628)  // no longer bare mounts, with the knuckles swung in
      for (Car& c : cars)
        if (c.knuckle) addRenderer(*c.knuckle, {0.2f, 0.2f, 0.2f});
    if (frame == 500) camObject.setActive(false);
    if (frame == 530) camObject.setActive(true);
    t.frames(1);

    Camera* drawing = t.engine.system<VisibilitySystem>()->drawingCamera();
    Frustum f;
    if (drawing) f = frustumOf(*drawing);
    std::vector<char> now;
    for (auto& o : w.objects())
      for (auto& c : o->components()) {
        auto* r = dynamic_cast<MeshRenderer*>(c.get());
        if (!r) continue;
        bool plain = false;
        if (drawing && r->enabled() && !r->destroyed() && o->activeInHierarchy()) {
          Pose p = poseOf(*o);
          Vec3 e{r->size.x * p.scale.x, r->size.y * p.scale.y, r->size.z * p.scale.z};
          plain = f.sees(p.position, 0.5f * e.length());
        }
        if (plain != r->visible && wrong++ < 5)
          ADD_FAILURE() << "frame " << frame << ", " << o->path() << ": visible " << r->visible;
        now.push_back(r->visible);
      }
    if (now.size() == before.size())
      for (size_t i = 0; i < now.size(); ++i) changes += now[i] != before[i];
    before = now;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(changes, 200) << "too little came into view and left it to test anything";
}

const ViewCase kViews[] = {
    {"LowChase", false, 2.5f, 8, 1},
    {"HighLookingDown", false, 40, 50, 1},
    {"OverheadMap", true, 80, 90, 1},
    {"Creeping", false, 2.5f, 8, 0.03f},
};

INSTANTIATE_TEST_SUITE_P(Views, VisibilityMatchesThePlainTest, ::testing::ValuesIn(kViews),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace zv::test
