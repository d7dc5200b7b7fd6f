#pragma once
// A computer driver for the player's drift car, which drives the shown level's course as a player
// would, on the car package's driving brain: it follows the centreline, brakes for the corners it
// sees coming, stops in each hold zone
// until the zone lets it go, and throws the car sideways into the bigger corners to score. The
// automation scripts use it to show that every level can be driven to its finish; off by default.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "vehicle/brain/DrivePath.h"

namespace zv {
class CarController;
}

namespace zv::game {

class DriftCourse;
struct CoursePath;

class DriftPilot : public Component {
 public:
  bool on = false;
  float topSpeed = 95;              // km/h on straights
  float cornerGrip = 6.5f;          // m/s², sideways acceleration it allows itself in a corner
  float braking = 6;                // m/s² it plans to brake with
  float lookAhead = 7;              // m ahead of the car it steers for, plus lookAheadPerSpeed × m/s
  float lookAheadPerSpeed = 0.45f;  // s
  float steerGain = 1.6f;           // steer per radian of heading error
  bool slide = true;                // kick the tail out into corners of this many degrees or more:
  float slideCorner = 90;           // degrees

  // State.
  float progress = 0;     // m along the course
  float targetSpeed = 0;  // km/h
  float offCourse = 0;    // m from the centreline

  void engage() { on = true; }
  void release();
  void fixedUpdate() override;

  static void describe(ClassBuilder<DriftPilot>& b);

 private:
  void drive(CarController& car, const DriftCourse& course);
  float allowedSpeed(const DriftCourse& course, float from) const;  // m/s
  // Metres to the middle of the hold zone that is the next goal (past it: negative), or 1e30.
  float zoneAhead(const DriftCourse& course) const;
  driver::DrivePath path_;              // the course's centreline, for the planner
  const CoursePath* pathOf_ = nullptr;  // the course path_ was made from
  size_t nearest_ = 0;
  int kicked_ = -1;     // the corner whose slide was started
  float kickLeft_ = 0;  // s of handbrake still to pull
};

}  // namespace zv::game
