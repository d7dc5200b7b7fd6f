#include "game/modes/race/RaceTrack.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zv::game {

namespace {

// Main straight north, a heavy stop into turn 1, fast esses, a long sweeper onto the back straight,
// the hairpin at its end, a chicane, the long run west and the last corner onto the main straight.
// About 1.76 km a lap.
const RaceTrackDef kTrack{
    .course = {"GRAND CIRCUIT", 0, 0, 0, 12,
               "F240 FR30:90 F120 FR120:45 FL120:45 F40 FR90:90 F330 FR15:180 F70 FL40:90 F30 FL20:30 "
               "FR20:60 FL20:30 F275 FR35:90 F75"},
    .checkpoints = {150, 700, 1200},
    .lastCheckpoint = 1560,
    .backGate = 10,
    .laneLength = 110,
    .laneGate = 32,
    .laneFinish = 70,
    .trackGateDegrees = 60,
    .barrierGap = 1.5f,
    .lampStep = 70,
    .treeStep = 16,
    .treeBand = 40,
    .guideStep = 60,
    .grid = {{{40, -3}, {33, 3}, {26, -3}, {19, 3}}},
    .racers = {{{-1.5f, 3.0f, 86, 32, 90}, {0.0f, 2.5f, 84, 31, 95}, {1.5f, 2.0f, 83, 30, 95}}},
    .stands = {{60, -1, 70}, {170, -1, 50}, {1125, -1, 40}, {1340, 1, 40}, {1600, 1, 60}},
};

float wrap(float along, float length) {
  if (length <= 0) return along;
  along = std::fmod(along, length);
  return along < 0 ? along + length : along;
}

}  // namespace

const RaceTrackDef& raceTrack() {
  return kTrack;
}

float gridFront(const RaceTrackDef& def) {
  float front = 0;
  for (const GridSlot& slot : def.grid) front = std::max(front, slot.ahead);
  return front;
}

PathPose poseAlong(const CoursePath& path, float along, float side) {
  const auto& pts = path.points;
  const auto& dist = path.distances;
  if (pts.size() < 2) return {pts.empty() ? Vec3{} : pts.front(), path.startYaw};
  // The path's own end is its end, not its start again: a lane's far end is where it ends.
  if (along < 0 || along > path.length) along = wrap(along, path.length);
  size_t i = static_cast<size_t>(std::upper_bound(dist.begin(), dist.end(), along) - dist.begin());
  i = std::clamp<size_t>(i, 1, pts.size() - 1);
  Vec3 a = pts[i - 1], b = pts[i];
  float span = dist[i] - dist[i - 1];
  float t = span > 1e-4f ? std::clamp((along - dist[i - 1]) / span, 0.0f, 1.0f) : 0.0f;
  float yaw = std::atan2(b.x - a.x, b.z - a.z) * kRadToDeg;
  return {lerp(a, b, t) + headingOf(yaw + 90) * side, yaw};
}

CoursePath traceLane(const RaceTrackDef& def, const CoursePath& lap) {
  if (lap.corners.empty()) return {};
  const auto& last = lap.corners.back();
  PathPose from = poseAlong(lap, last.from);
  const std::string moves = "F" + std::to_string(static_cast<int>(def.laneLength));
  DriftCourseDef lane{"lane", from.position.x, from.position.z, last.yawIn, def.course.width, moves.c_str()};
  return traceCourse(lane);
}

std::vector<Vec3> racingLine(const RaceTrackDef& def, const CoursePath& lap, const RacerLine& racer) {
  struct Mark {
    float along, side;
  };
  const float edge = def.course.width * 0.5f - 1.5f;  // m: the line keeps this far inside the asphalt
  std::vector<Mark> marks;
  for (const auto& c : lap.corners) {
    // In from the outside at the turn-in, to the apex in the middle and out again; a long bend gets a
    // marker every kArcStep or closer so the line follows its curve.
    const float outside = racer.side - c.turn * 1.0f, apex = racer.side * 0.5f + c.turn * racer.apexCut;
    const int slices = std::max(2, static_cast<int>(std::ceil((c.to - c.from) / kArcStep)) & ~1);
    for (int k = 0; k <= slices; ++k) {
      float w = std::sin(kPi * static_cast<float>(k) / static_cast<float>(slices));
      marks.push_back({c.from + (c.to - c.from) * static_cast<float>(k) / static_cast<float>(slices),
                       outside + (apex - outside) * w});
    }
  }
  // Straights: every step between one corner's end and the next one's start.
  std::vector<Mark> straights;
  for (size_t k = 0; k < lap.corners.size(); ++k) {
    float from = lap.corners[k].to;
    float to = k + 1 < lap.corners.size() ? lap.corners[k + 1].from : lap.length + lap.corners.front().from;
    for (float s = from + kStraightStep; s < to - 15; s += kStraightStep)
      straights.push_back({s, racer.side});
  }
  marks.insert(marks.end(), straights.begin(), straights.end());
  std::sort(marks.begin(), marks.end(), [&](const Mark& a, const Mark& b) {
    return wrap(a.along, lap.length) < wrap(b.along, lap.length);
  });

  std::vector<Vec3> line;
  const float first = gridFront(def) + 15;  // m: past the front of the grid
  const float laneFrom = lap.corners.empty() ? lap.length : lap.corners.back().from;
  for (int round = 0; round < 2; ++round) {
    for (const Mark& m : marks) {
      float along = wrap(m.along, lap.length);
      if (round == 0 && along < first) continue;
      if (round == 1 && along >= laneFrom) continue;
      line.push_back(poseAlong(lap, along, std::clamp(m.side, -edge, edge)).position);
    }
  }
  CoursePath lane = traceLane(def, lap);
  for (float s = 0; s <= def.laneLength - 5; s += 15)
    line.push_back(poseAlong(lane, s, racer.side * 0.5f).position);
  return line;
}

}  // namespace zv::game

namespace zv::game {

std::vector<Vec3> raceRoute(const RaceTrackDef& def, const CoursePath& lap, const CoursePath& lane,
                            float from, float step) {
  std::vector<Vec3> route;
  if (lap.corners.empty() || step <= 0) return route;
  const float laneFrom = lap.corners.back().from;
  for (float s = from; s < lap.length + laneFrom; s += step) route.push_back(poseAlong(lap, s).position);
  for (float s = 0; s <= def.laneLength; s += step) route.push_back(poseAlong(lane, s).position);
  return route;
}

}  // namespace zv::game
