#pragma once
// A free-drift map's circuit: road, kerbs and corner signs built from a path of moves (see
// CoursePath.h) when its object first shows. No gates, no finish, no "fail" ground.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/modes/track/CoursePath.h"

namespace zv::game {

class DriftTrack : public Component {
 public:
  std::string path;
  float width = 20;    // m of asphalt
  Vec3 start;          // m
  float startYaw = 0;  // degrees

  void awake() override;

  static void describe(ClassBuilder<DriftTrack>& b) {
    b.field("path", &DriftTrack::path);
    b.field("width", &DriftTrack::width).min(4);
    b.field("start", &DriftTrack::start);
    b.field("startYaw", &DriftTrack::startYaw);
  }
};

}  // namespace zv::game
