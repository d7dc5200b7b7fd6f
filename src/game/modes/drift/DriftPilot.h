#pragma once
// A computer driver for the player's drift car, which drives the shown level's course as a player
// would, on the car package's driving brain: it follows the centreline, brakes for the corners it
// sees coming, stops in each hold zone until the zone lets it go, and throws the car sideways into the
// bigger corners to score. Asked to, it runs wide through every bend instead, its outside wheels over
// the kerb, and reports where its wheels ran. The automation scripts use it to show that every level
// can be driven to its finish, on the kerbs too; off by default.
#include <vector>

#include "engine/core/CachedFind.h"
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
  bool kerbs = false;               // run wide through every bend, the outside wheels on the kerb at:
  float kerbLine = 0.6f;            // m past the asphalt's edge (the kerb's middle; it is 1.2 m wide)

  // State.
  float progress = 0;      // m along the course
  float targetSpeed = 0;   // km/h
  float offCourse = 0;     // m from the centreline
  float outsideWheel = 0;  // m past the asphalt's edge of the wheel furthest out, in a bend (0 elsewhere)
  int kerbBends = 0;       // bends left behind in which a wheel ran over the outside kerb
  int kerbMissed = 0;      // bends left behind in which none did

  void engage() { on = true; }
  void release();
  void fixedUpdate() override;

  static void describe(ClassBuilder<DriftPilot>& b);

 private:
  void drive(CarController& car, const DriftCourse& course);
  float allowedSpeed(const DriftCourse& course, float from) const;  // m/s
  // Metres to the middle of the hold zone that is the next goal (past it: negative), or 1e30.
  float zoneAhead(const DriftCourse& course) const;
  // The line it drives: the centreline, or with `kerbs` the line that takes the outside wheels over
  // each bend's kerb; point i of the line is beside point i of the centreline.
  void layLine(const DriftCourse& course, CarController& car);
  // Where the wheels run in the bend the car is in, and the tally of the bends left behind.
  void watchWheels(const DriftCourse& course, CarController& car);
  driver::DrivePath path_;              // the line it drives, for the planner
  std::vector<float> beside_;           // m right of the centreline, at each point of path_
  const CoursePath* pathOf_ = nullptr;  // the course path_ was made from
  bool pathKerbs_ = false;              // path_ is the kerb line
  size_t nearest_ = 0;
  int kicked_ = -1;          // the corner whose slide was started
  size_t bend_ = 0;          // the first corner not yet left behind
  bool bendKerbed_ = false;  // a wheel has run over its outside kerb
  float kickLeft_ = 0;       // s of handbrake still to pull
  CachedFind<DriftCourse> course_;
};

}  // namespace zv::game
