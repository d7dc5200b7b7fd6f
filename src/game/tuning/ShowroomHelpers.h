#pragma once
// Small helpers around the player's car in the garage and the play scenes:
//   spoilerstock     shows a car's stock spoiler only while none of its spoiler models is shown
//   turnwheels       holds a display car's steering at a fixed turn
//   WheelControl     gives a display car a lowered, cambered stance
//   modifiestartcam  hides an object (the garage's start view) at the first touch
//   FollowTarget     points a computer follower at the player's selected car
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/tuning/CarSelect.h"
#include "vehicle/CarController.h"
#include "vehicle/FollowDriver.h"

namespace zv::game {

class spoilerstock : public Component {
 public:
  bool updates = false;                   // also check every frame
  Ref<GameObject> spoilerstocks;          // the stock spoiler; empty: the car's own (built in code)
  std::vector<Ref<GameObject>> spoilers;  // the spoiler models; empty: the car's own ten

  static constexpr double kInterval = 0.5;  // s between checks

  void start() override;
  void update() override;
  void check();

  static void describe(ClassBuilder<spoilerstock>& b) {
    b.field("updates", &spoilerstock::updates);
    b.field("spoilerstocks", &spoilerstock::spoilerstocks);
    b.field("spoilers", &spoilerstock::spoilers);
  }
};

class turnwheels : public Component {
 public:
  Ref<CarController> car;  // taken at start from this object
  static constexpr float kSteer = 0.4f;

  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<turnwheels>& b) { b.field("car", &turnwheels::car); }
};

class WheelControl : public Component {
 public:
  Ref<CarController> car;
  static constexpr float kTravel = 0.01f;  // m
  static constexpr float kCamber = 5;      // degrees

  void start() override;
  static void describe(ClassBuilder<WheelControl>& b) { b.field("car", &WheelControl::car); }
};

class modifiestartcam : public Component {
 public:
  Ref<GameObject> yoket;
  void update() override;
  static void describe(ClassBuilder<modifiestartcam>& b) { b.field("yoket", &modifiestartcam::yoket); }
};

class FollowTarget : public Component {
 public:
  Ref<CarSelect> carcode;        // found at wake
  Ref<FollowDriver> followcode;  // on this object
  void awake() override;
  static void describe(ClassBuilder<FollowTarget>& b) {
    b.field("carcode", &FollowTarget::carcode);
    b.field("followcode", &FollowTarget::followcode);
  }
};

}  // namespace zv::game
