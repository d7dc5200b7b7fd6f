#pragma once
// The 18 parking levels as data: where the car starts, the way through the level (see ParkRoute.h:
// it places the stages, gates and the slot), what kind of slot it is, and the props around them.
// Level 1 is an open bay; later levels squeeze the slot between parked cars, walls and cones, and
// some ask for one or two stages first or hide the slot behind a gate.
#include <string>
#include <vector>

#include "game/modes/parking/ParkRoute.h"

namespace zv::game {

enum class SlotKind {
  BayFront,     // a bay driven into nose first: lines on both sides and ahead
  BayRear,      // a bay reversed into: lines on both sides and behind
  Parallel,     // a kerbside space: a box of lines
  GarageFront,  // a bay between walls, driven into nose first
  GarageRear,   // a bay between walls, reversed into
};

enum class PropKind {
  Car,      // a parked car
  Cone,     // a traffic cone that can be knocked over
  Wall,     // a concrete wall; `length` along its own x
  Kerb,     // a low kerb; `length` along its own z
  Barrier,  // a striped barrier, 2.4 m long
  Pillar,   // a square pillar
  Bay,      // painted lines of a neighbouring bay (no collider)
};

// What a prop's x / z / yaw are measured from.
enum class PropFrame { World, Start, Slot, Stage1, Stage2, Gate };

struct PropRow {
  PropKind kind;
  PropFrame frame;
  float x, z;        // m, in the frame (x right, z forward)
  float yaw = 0;     // degrees, relative to the frame
  float length = 0;  // m, walls and kerbs
};

struct ParkLevel {
  ParkPose start;
  std::string route;
  SlotKind slot;
  std::vector<PropRow> props;
};

// The car the ways are traced for: the largest of the three player cars, so that cone lanes leave
// room for all of them.
inline constexpr CarShape kParkCar{0.98f, 2.35f, 1.5f};

const std::vector<ParkLevel>& parkLevels();

}  // namespace zv::game
