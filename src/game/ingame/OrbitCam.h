#pragma once
// Turns the camera round a target while a finger drags over the right three quarters of the
// screen (the left quarter belongs to the controls). Yaw and pitch start at 0 whatever the camera's
// placement, so the first drag moves the camera onto its orbit.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class OrbitCam : public Component {
 public:
  Ref<GameObject> target;
  float distance = 10;  // m
  float xSpeed = 60, ySpeed = 60;
  float yMinLimit = 10, yMaxLimit = 60;     // degrees
  float distanceMin = 5, distanceMax = 10;  // m; kept for the scene, the orbit does not read them
  float x = 0, y = 0;                       // degrees, yaw and pitch

  void start() override;
  void lateUpdate() override;
  void orbit(Vec2 delta);

  static void describe(ClassBuilder<OrbitCam>& b) {
    b.field("target", &OrbitCam::target);
    b.field("distance", &OrbitCam::distance);
    b.field("xSpeed", &OrbitCam::xSpeed);
    b.field("ySpeed", &OrbitCam::ySpeed);
    b.field("yMinLimit", &OrbitCam::yMinLimit);
    b.field("yMaxLimit", &OrbitCam::yMaxLimit);
    b.field("distanceMin", &OrbitCam::distanceMin);
    b.field("distanceMax", &OrbitCam::distanceMax);
    b.field("x", &OrbitCam::x);
    b.field("y", &OrbitCam::y);
  }
};

// Keeps its object turned towards the object named "pool" (looked up when it starts).
class ObjeTakip : public Component {
 public:
  Ref<GameObject> target;
  void start() override;
  void update() override;
  static void describe(ClassBuilder<ObjeTakip>& b) { b.field("target", &ObjeTakip::target); }
};

}  // namespace zv::game
