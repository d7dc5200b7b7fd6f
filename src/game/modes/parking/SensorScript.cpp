/*
 * Turns six ray distances into one warning sound on each physics step. fixedUpdate refreshes the
 * rays through cast, reduces them to a shortest front and a shortest rear reading, and lets
 * sensorBand choose the band from those two. sound then shows the matching object and hides the
 * other two. start must run first, since it finds the body that the rays ignore.
 */
#include "game/modes/parking/SensorScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"

namespace zv::game {

namespace {

constexpr float kRayLength = 10000;  // m; the sensor's rays have no useful limit of their own

}  // namespace

SensorBand sensorBand(float front, float rear, float uzak, float orta, float yakin) {
  // Both ends must be clear: front 5 with rear 3.2 goes on and gives Far.
  if (front > uzak && rear > uzak) return SensorBand::Silent;
  auto within = [](float v, float lo, float hi) { return lo < v && v < hi; };
  // Tested before the nearer bands, so front 3.2 with rear 1 gives Far, not Near.
  if (within(front, orta, uzak) || within(rear, orta, uzak)) return SensorBand::Far;
  if (within(front, yakin, orta) || within(rear, yakin, orta)) return SensorBand::Middle;
  if (front <= yakin || rear <= yakin) return SensorBand::Near;
  // Reached on a limit: front exactly 3 with rear 5 fails both strict ranges and is above `yakin`.
  return SensorBand::Keep;
}

void SensorScript::start() {
  setShown(uzakses, false);
  setShown(ortases, false);
  setShown(yakinses, false);
  ownBody_ = nullptr;
  // Climbs from this object through its parents and stops at the nearest body, so the sensor may
  // sit on a child of the car.
  for (GameObject* o = &object(); o && !ownBody_; o = o->parent()) ownBody_ = o->getComponent<RigidBody>();
}

void SensorScript::cast(float degrees, float& field) {
  auto* physics = engine().system<PhysicsWorld>();
  if (!physics) return;
  const Vec3 origin = object().position();
  // The turn is applied in the sensor's own frame first, then the object's rotation, so the rays
  // tilt with the car.
  const Vec3 dir = object().rotation().rotate(Quat::yaw(degrees).rotate({0, 0, 1}));
  RayOptions options;
  options.layerMask = kRayLayers;
  options.ignore = ownBody_;
  if (auto h = physics->raycast(origin, dir, kRayLength, options)) {
    hit_ = *h;
    // 2.5004 becomes 2.5, which meets the default `yakin` and counts as Near.
    field = std::round(distance(origin, h->point) * 1000.0f) / 1000.0f;
  }
}

void SensorScript::sound(const Ref<GameObject>& on) {
  setShown(uzakses, on == uzakses);
  setShown(ortases, on == ortases);
  setShown(yakinses, on == yakinses);
}

void SensorScript::fixedUpdate() {
  // Angles grow to the right, so behind the car 160 points rear right and 200 rear left.
  cast(0, distanceonorta_);
  cast(20, distanceonsag_);
  cast(-20, distanceonsol_);
  cast(180, distancearkaorta_);
  cast(160, distancearkasag_);
  cast(200, distancearkasol_);
  onsensor = std::min({distanceonorta_, distanceonsag_, distanceonsol_});
  arkasensor = std::min({distancearkaorta_, distancearkasag_, distancearkasol_});

  const SensorBand band = sensorBand(onsensor, arkasensor, uzak, orta, yakin);
  const char* word = nullptr;
  switch (band) {
    case SensorBand::Keep:
      // Leaves before the log check too, so touching a limit and returning to the same band logs
      // no second line.
      return;
    case SensorBand::Silent:
      sound({});
      break;
    case SensorBand::Far:
      sound(uzakses), word = "uzak";
      break;
    case SensorBand::Middle:
      sound(ortases), word = "orta";
      break;
    case SensorBand::Near:
      sound(yakinses), word = "yakins";
      break;
  }
  // One line when the band changes, not one every step.
  if (band != logged_) {
    // Silent is stored without a word, so a band that returns after silence is logged again.
    logged_ = band;
    if (word) engine().log().write(word);
  }
}

void SensorScript::describe(ClassBuilder<SensorScript>& b) {
  b.readOnly("distanceonorta", [](const SensorScript& s) { return s.distanceonorta_; });
  b.readOnly("distanceonsag", [](const SensorScript& s) { return s.distanceonsag_; });
  b.readOnly("distanceonsol", [](const SensorScript& s) { return s.distanceonsol_; });
  b.readOnly("distancearkaorta", [](const SensorScript& s) { return s.distancearkaorta_; });
  b.readOnly("distancearkasag", [](const SensorScript& s) { return s.distancearkasag_; });
  b.readOnly("distancearkasol", [](const SensorScript& s) { return s.distancearkasol_; });
  b.field("onsensor", &SensorScript::onsensor);
  b.field("arkasensor", &SensorScript::arkasensor);
  b.field("uzak", &SensorScript::uzak).min(0);
  b.field("orta", &SensorScript::orta).min(0);
  b.field("yakin", &SensorScript::yakin).min(0);
  b.field("uzakses", &SensorScript::uzakses);
  b.field("ortases", &SensorScript::ortases);
  b.field("yakinses", &SensorScript::yakinses);
}

}  // namespace zv::game
