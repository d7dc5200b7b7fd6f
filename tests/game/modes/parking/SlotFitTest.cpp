// The parking hint's reading of how a car sits in a slot: the slack of the slot's triggers decides
// what counts as off, left and right are the car's own whichever way it faces, and "in" is towards
// the slot's closed end.
#include <gtest/gtest.h>

#include <utility>

#include "game/modes/parking/SlotFit.h"

namespace zv::game {
namespace {

TEST(SlotFit, TheHintNamesWhatKeepsTheCarOut) {
  // 0.4 m of slack sideways and 0.7 m lengthways; closed at the forward end, the back, or open.
  SlotFit bay, reversed, box;
  for (auto [slot, inward] : {std::pair{&bay, 1}, std::pair{&reversed, -1}, std::pair{&box, 0}}) {
    slot->slackX = 0.4f;
    slot->slackZ = 0.7f;
    slot->inward = inward;
  }
  struct Case {
    const SlotFit* slot;
    float x, z, yaw;
    FitHint want;
    const char* why;
  } cases[] = {
      {&bay, 0.45f, 0, 0, FitHint::MoveLeft, "straight, 0.45 m right of centre: off-centre, not the angle"},
      {&bay, -0.45f, 0, 0, FitHint::MoveRight, "the other side"},
      {&bay, 0.45f, 0, 180, FitHint::MoveRight, "facing out, the slot's right is the car's left"},
      {&bay, 0.39f, 0, 0, FitHint::Straighten, "within the slack: only the angle can be off"},
      {&bay, 0, 0, 8, FitHint::Straighten, "turned 8 degrees"},
      {&bay, 0, 0, 177, FitHint::Straighten, "facing out, 3 degrees off is still straight"},
      {&bay, 0, 0.8f, 0, FitHint::TooFarIn, "past the slack towards the closed end"},
      {&bay, 0, -0.8f, 180, FitHint::NotFarEnough, "short of it, whichever way the car faces"},
      {&reversed, 0, -0.8f, 180, FitHint::TooFarIn, "reversed in: the closed end is behind the marker"},
      {&bay, 0.5f, 0.9f, 0, FitHint::TooFarIn, "both off: the larger overshoot first"},
      {&box, 0, 0.8f, 0, FitHint::TooFarForward, "a box: ahead along the car's heading"},
      {&box, 0, 0.8f, 180, FitHint::TooFarBack, "the same place facing the other way"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.slot->hint(c.x, c.z, c.yaw), c.want) << c.why;
}

}  // namespace
}  // namespace zv::game
