#pragma once
// The one way a path is written, for every mode that lays out or drives one (parking routes, drift
// courses, the tracks of the free-drift maps): words separated by spaces, lengths in metres and
// angles in degrees.
//   F12 / B4          straight ahead / backwards
//   FR6:90 / FL6:90   forward, turning right / left on a 6 m radius through 90 degrees
//   BR6:45 / BL6:45   the same backwards (steering right swings the tail right)
//   S, G, C, Z, ...   a single letter: a mark at this point of the way, whose meaning is the mode's
//                     (a stage, a gate, cones on / off, a checkpoint, a hold zone)
// Readers that sample the way (a car's rear axle, a road's centreline) walk the moves themselves.
#include <string>
#include <string_view>
#include <vector>

namespace zv::driver {

struct PathMove {
  enum class Kind { Straight, Arc, Mark };
  Kind kind = Kind::Straight;
  int dir = 1;        // +1 forward, -1 backwards
  int turn = 0;       // arcs: +1 right (heading grows), -1 left
  float length = 0;   // m along the way (an arc: radius × angle)
  float radius = 0;   // m, arcs
  float degrees = 0;  // arcs
  char mark = 0;      // marks: the letter
};

struct PathText {
  std::vector<PathMove> moves;
  std::string error;  // empty when the text was understood; else what could not be read
};

// `marks` lists the letters the reader gives a meaning to; any other letter is an error, as is an
// arc of more than `maxArcDegrees`.
PathText readPath(std::string_view text, std::string_view marks, float maxArcDegrees = 360);

}  // namespace zv::driver
