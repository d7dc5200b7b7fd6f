#pragma once
// A police car's driver: it hunts the player's car through the city's streets. While it cannot see
// the car it takes the streets, crossroads by crossroads, the shortest way towards it; once it sees
// it (or is close) it drives straight at where the car is going and rams it, backs off for a moment
// after every hit and comes again. It reverses out when it is stuck against something and puts itself
// back on its wheels when it has rolled over. It waits while the run is not driving (the countdown).
//
// A car whose can-control flag is cleared stands still on its brake: nothing here restarts it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "vehicle/DriveInput.h"

namespace zv {
class CarController;
}

namespace zv::game {

class PoliceDriver : public Component {
 public:
  enum Mode { kWaiting = 0, kStreets = 1, kCharging = 2, kBackingOff = 3, kUnsticking = 4 };

  Ref<GameObject> target;    // the hunted car; empty: the active "Player(Drift)"
  float maxSpeed = 112;      // km/h
  float cornerSpeed = 38;    // km/h through a crossroads where it turns
  float steerGain = 2.2f;    // steer per radian of heading error
  float backOffTime = 0.6f;  // s of reversing after a hit
  float sightRange = 120;    // m, how far it sees the car down a street
  float side = 0;            // degrees, compass side of the car it closes in from

  // State (read only).
  int mode = kWaiting;
  int rams = 0;       // hits on the hunted car
  int recovered = 0;  // times it put itself back on its wheels or back on a street

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Contact& contact) override;

  static void describe(ClassBuilder<PoliceDriver>& b);

 private:
  GameObject* hunted();
  bool sees(const GameObject& car, float gap) const;
  // True when it had fallen off the land or into the water and was put back on the nearest street.
  bool backOnStreet();
  bool recoverFromRoll(float dt);
  Vec3 streetAim(Vec3 at, float& allowedKmh) const;
  void drive(Vec3 aim, float wantedKmh, DriveInput& in) const;

  CarController* car_ = nullptr;
  float backOff_ = 0;   // s of backing off left
  float stuckFor_ = 0;  // s pushing without moving
  float reverse_ = 0;   // s of reversing out left
  float rolledFor_ = 0;
  float pushing_ = 0;  // s close against the car
  int unsticks_ = 0;   // times in a row it reversed out near the same place
  Vec3 stuckAt_;
  Vec3 lastTarget_;
  bool hasLast_ = false;
  Vec3 targetVelocity_;  // m/s, measured from its positions
};

}  // namespace zv::game
