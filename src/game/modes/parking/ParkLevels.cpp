#include "game/modes/parking/ParkLevels.h"

namespace zv::game {

namespace {

using K = PropKind;
using F = PropFrame;

// Neighbours of a bay: parked cars `gap` m from the slot's centre line on both sides, with the painted
// lines of their bays, and one more car further along the row on each side.
std::vector<PropRow> bayNeighbours(float gap, float shiftLeft = 0, float shiftRight = 0) {
  return {{K::Car, F::Slot, -gap, shiftLeft},   {K::Car, F::Slot, gap, shiftRight},
          {K::Car, F::Slot, -gap - 2.8f, 0.3f}, {K::Car, F::Slot, gap + 2.8f, -0.2f},
          {K::Bay, F::Slot, -2.8f, 0},          {K::Bay, F::Slot, 2.8f, 0},
          {K::Bay, F::Slot, -5.6f, 0},          {K::Bay, F::Slot, 5.6f, 0}};
}

// A kerbside space: cars `ahead` m in front of and `behind` m behind the slot's centre, and the kerb.
std::vector<PropRow> kerbside(float ahead, float behind, float side) {
  return {
      {K::Car, F::Slot, 0, ahead}, {K::Car, F::Slot, 0, -behind}, {K::Kerb, F::Slot, side * 1.45f, 0, 0, 30}};
}

std::vector<PropRow> join(std::vector<PropRow> a, const std::vector<PropRow>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<ParkLevel> makeLevels() {
  std::vector<ParkLevel> l;
  // 1: an open bay straight ahead.
  l.push_back({{0, -16, 0},
               "F13",
               SlotKind::BayFront,
               {{K::Barrier, F::Slot, 0, 3.7f}, {K::Bay, F::Slot, -2.8f, 0}, {K::Bay, F::Slot, 2.8f, 0}}});
  // 2: nose first between two parked cars, a little to the side.
  l.push_back({{-3.5f, -24, 0},
               "F4 FR7:30 FL7:30 F8",
               SlotKind::BayFront,
               join(bayNeighbours(2.75f, 0.2f, -0.3f), {{K::Wall, F::Slot, 0, 3.8f, 0, 14}})});
  // 3: reversed into a bay off the aisle.
  l.push_back({{-15, -7.5f, 90},
               "F11 BL5:90 B3",
               SlotKind::BayRear,
               join(bayNeighbours(2.75f), {{K::Wall, F::Slot, 0, -3.9f, 0, 14}})});
  // 4: kerbside, between two cars on the right.
  l.push_back({{0, -22, 0},
               "F12 BR5:40 BL5:40 F1",
               SlotKind::Parallel,
               join(kerbside(5.9f, 5.9f, 1), {{K::Wall, F::Slot, 2.6f, 0, 90, 30}})});
  // 5: a stage first, then round the corner into a bay.
  l.push_back({{-18, -24, 0},
               "F8 S F3 FR6:90 F4 FL6:90 F7",
               SlotKind::BayFront,
               join(bayNeighbours(2.75f), {{K::Barrier, F::Slot, 0, 3.7f},
                                           {K::Cone, F::Stage1, -2.2f, 3.4f},
                                           {K::Cone, F::Stage1, 2.2f, 3.4f}})});
  // 6: through a gate that opens the way to a bay, reversed into.
  l.push_back(
      {{-22, -8, 90},
       "F5 G F12 BL5:90 B3",
       SlotKind::BayRear,
       join(bayNeighbours(2.7f),
            {{K::Wall, F::Slot, 0, -3.9f, 0, 14}, {K::Pillar, F::Gate, -4, 0}, {K::Pillar, F::Gate, 4, 0}})});
  // 7: down a lane of cones into a bay.
  l.push_back({{0, -34, 0},
               "C F8 FL8:25 FR8:25 F3 c F6",
               SlotKind::BayFront,
               join(bayNeighbours(2.7f), {{K::Wall, F::Slot, 0, 3.8f, 0, 14}})});
  // 8: kerbside against a wall, the other way round.
  l.push_back({{4, 22, 180},
               "F12 BR5:40 BL5:40 F1",
               SlotKind::Parallel,
               join(kerbside(5.8f, 5.8f, 1), {{K::Wall, F::Slot, 1.95f, 0, 90, 30}})});
  // 9: a cone lane, then reversed into a bay.
  l.push_back({{-24, -12, 90},
               "C F6 FR8:20 FL8:20 F2 c F9 BL5:90 B3",
               SlotKind::BayRear,
               join(bayNeighbours(2.7f), {{K::Wall, F::Slot, 0, -3.9f, 0, 14}})});
  // 10: two stages, then the slot.
  l.push_back({{-20, -24, 0},
               "F7 S F2 FR6:90 F4 S F3 FL6:90 F7",
               SlotKind::BayFront,
               join(bayNeighbours(2.7f), {{K::Barrier, F::Slot, 0, 3.7f},
                                          {K::Cone, F::Stage2, 2.6f, 2.5f},
                                          {K::Cone, F::Stage2, 2.6f, -2.5f}})});
  // 11: a short kerbside space, reversed into on full lock.
  l.push_back({{0, -24, 0},
               "F13 BR4.5:44 BL4.5:44 F1",
               SlotKind::Parallel,
               join(kerbside(5.5f, 5.75f, 1), {{K::Wall, F::Slot, 2.0f, 0, 90, 30}})});
  // 12: nose first into a walled garage.
  l.push_back({{-12, -22, 0},
               "F5 FR6:90 F4 FL6:90 F7",
               SlotKind::GarageFront,
               {{K::Car, F::Slot, -3.6f, 0}, {K::Car, F::Slot, 3.6f, 0}}});
  // 13: a gate, then a stage, then a bay round the corner.
  l.push_back({{-16, -26, 0},
               "F6 G F6 S F3 FL6:90 F4 FR6:90 F6",
               SlotKind::BayFront,
               join(bayNeighbours(2.65f), {{K::Wall, F::Slot, 0, 3.8f, 0, 14},
                                           {K::Pillar, F::Gate, -3.6f, 0},
                                           {K::Pillar, F::Gate, 3.6f, 0}})});
  // 14: out of a narrow walled lane, a right turn into a bay.
  l.push_back({{-14, -20, 0},
               "F12 FR5:90 F7",
               SlotKind::BayFront,
               join(bayNeighbours(2.65f), {{K::Wall, F::Start, -2.4f, 6, 90, 14},
                                           {K::Wall, F::Start, 2.4f, 4, 90, 10},
                                           {K::Wall, F::Slot, 0, 3.8f, 0, 14}})});
  // 15: reversed into a walled garage.
  l.push_back({{-16, -8, 90},
               "F11 BL5:90 B4",
               SlotKind::GarageRear,
               {{K::Car, F::Slot, -3.6f, 0},
                {K::Car, F::Slot, 3.6f, 0},
                {K::Pillar, F::Slot, -3.6f, -3.4f},
                {K::Pillar, F::Slot, 3.6f, -3.4f}}});
  // 16: kerbside on the left.
  l.push_back({{2, -22, 0},
               "F12 BL5:40 BR5:40 F1",
               SlotKind::Parallel,
               join(kerbside(5.8f, 5.8f, -1), {{K::Wall, F::Slot, -2.0f, 0, 90, 30}})});
  // 17: a stage, a gate, then a tight bay between cars and pillars.
  l.push_back({{-20, -26, 0},
               "F6 S F5 G F3 FR6:90 F3 FL6:90 F7",
               SlotKind::BayFront,
               join(bayNeighbours(2.55f), {{K::Pillar, F::Slot, -1.35f, 3.2f},
                                           {K::Pillar, F::Slot, 1.35f, 3.2f},
                                           {K::Wall, F::Slot, 0, 3.8f, 0, 14}})});
  // 18: two stages, a gate, then a tight kerbside space reversed into.
  l.push_back({{-22, -20, 0},
               "F5 S F2 FR6:90 F4 S F3 G F12 BR4.5:44 BL4.5:44 F1",
               SlotKind::Parallel,
               join(kerbside(5.45f, 5.75f, 1), {{K::Wall, F::Slot, 1.95f, 0, 90, 30}})});
  return l;
}

}  // namespace

const std::vector<ParkLevel>& parkLevels() {
  static const std::vector<ParkLevel> levels = makeLevels();
  return levels;
}

}  // namespace zv::game
