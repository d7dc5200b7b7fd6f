#pragma once
// A line through a drift course that takes every bend on its outside, out by the kerb, as a driver who
// runs wide would: how far it leans from the centreline at each point, from -1 (wholly to the left)
// through 0 (on the centreline) to +1 (wholly to the right); the caller says how many metres a full
// lean is. Pure geometry of the traced path, so it is tested without a car; the drift pilot drives it.
//
// The line holds its lean along each arc (the outside of a right bend is to the left) and stays on the
// centreline through each hold zone. Between two of these it moves over `ramp` metres of road per full
// lean, eased at both ends so it meets an arc along its heading; where two neighbours leave too little
// road for that, the move eats into the arcs, at most a third of each from each end, so every bend
// keeps some of its length at full lean. Two bends the same way round with little road between them
// keep the line out; with more, it comes back to the centreline between them.
#include <vector>

#include "game/modes/track/CoursePath.h"

namespace zv::game {

class KerbLine {
 public:
  KerbLine(const CoursePath& path, float ramp);

  // The lean `along` metres along the path.
  float lean(float along) const;

 private:
  struct Hold {
    float from, to;  // m along the path
    float lean;
    bool arc;  // a bend, which may give up its ends to a move; a hold zone gives up nothing
  };
  std::vector<Hold> holds_;  // in path order, never overlapping
  float ramp_;               // m of road per full lean
};

}  // namespace zv::game
