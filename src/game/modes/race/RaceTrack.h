#pragma once
// The race circuit as data: one closed path of moves (see the drift course tracer, CoursePath.h), the
// places along it where the checkpoints, gates, grid, stands and lamps go, the finish lane that leaves
// the circuit at the last corner on the second lap, and each computer racer's own line and speeds.
// Pure data and geometry: RaceCircuit makes the objects, the tests check the shapes without a scene.
#include <array>
#include <vector>

#include "game/modes/track/CoursePath.h"

namespace zv::game {

struct GridSlot {
  float ahead;  // m ahead of the lap line
  float side;   // m right of the centreline
};

struct RacerLine {
  float side;           // m right of the centreline it keeps to on the straights
  float apexCut;        // m it moves in towards the inside at a corner's apex
  float maxSpeed;       // km/h it drives on straights
  float cornerSpeed;    // km/h it takes a 90° turn of its line with
  float brakeDistance;  // m before a corner where it starts to slow
};

struct Stand {
  float at;      // m along the lap, the stand's middle
  float side;    // +1 right of the road, -1 left
  float length;  // m
};

struct RaceTrackDef {
  DriftCourseDef course;            // the lap; its path must end where it starts
  std::vector<float> checkpoints;   // m along the lap, in order; the same places on both laps
  float lastCheckpoint;             // m along the second lap: opens the finish lane
  float backGate;                   // m ahead of the lap line: keeps the grid from going back
  float laneLength;                 // m of the finish lane, from the last corner's start
  float laneGate;                   // m along the lane: its barrier until the lane opens
  float laneFinish;                 // m along the lane: the finish line
  float trackGateDegrees;           // degrees into the last corner: the barrier once the lane opens
  float barrierGap;                 // m from the asphalt's edge to the barriers
  float lampStep;                   // m between lamps
  float treeStep;                   // m along the lap between trees, each side, scattered from there
  float treeBand;                   // m deep: the strip past the barriers the trees stand in
  float guideStep;                  // m between the guide route's markers on the first lap
  std::array<GridSlot, 4> grid;     // the player's car first, then the racers
  std::array<RacerLine, 3> racers;  // "Racer1" … "Racer3"
  std::vector<Stand> stands;
};

const RaceTrackDef& raceTrack();

// m ahead of the lap line of the grid's front slot.
float gridFront(const RaceTrackDef& def);

// A place on a traced path, `along` metres from its start (wrapped round a closed lap), moved
// `side` metres to the right of it.
struct PathPose {
  Vec3 position;
  float yaw;  // degrees
};
PathPose poseAlong(const CoursePath& path, float along, float side = 0);

// The finish lane's own path: straight on from where the last corner starts.
CoursePath traceLane(const RaceTrackDef& def, const CoursePath& lap);

// The line a racer drives for the whole race: two laps of markers, corners marked at their start,
// apex and end and every `kArcStep` metres between (so a driver that reads one marker ahead sees each
// corner coming), straights every `kStraightStep` metres, then down the finish lane. Positions in
// metres.
std::vector<Vec3> racingLine(const RaceTrackDef& def, const CoursePath& lap, const RacerLine& racer);

inline constexpr float kStraightStep = 45;  // m between a racing line's markers on a straight
inline constexpr float kArcStep = 25;       // m, longest gap between a racing line's markers in a bend

}  // namespace zv::game

namespace zv::game {

// The whole race as one road for a driver that reads it point by point: from `from` metres ahead of
// the lap line round two laps and down the finish lane, a point every `step` metres.
std::vector<Vec3> raceRoute(const RaceTrackDef& def, const CoursePath& lap, const CoursePath& lane,
                            float from, float step);

}  // namespace zv::game
