#pragma once
// One drift level's course, on its level object under "Levels": the first time the level is shown it
// builds the course of its number from the course table (road, "Start", chain of gates and hold zones,
// "Finish", "fail" volumes). Hidden levels are never built, so only the level played costs anything.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/track/CoursePath.h"
#include "game/progress/Keys.h"

namespace zv::game {

class DriftCourse : public Component {
 public:
  int level = 1;  // 1..18

  void awake() override;

  const CoursePath& path() const { return path_; }
  float width() const;   // m of asphalt
  float runoff() const;  // m of gravel beside it; beyond that the "fail" ground
  // The gates and zones in course order; passed ones read null.
  const std::vector<Ref<GameObject>>& chain() const { return chain_; }
  // Gates and zones not yet passed.
  int remaining() const;
  // The first gate or zone not yet passed, or nullptr.
  GameObject* nextGoal() const;

  static void describe(ClassBuilder<DriftCourse>& b) {
    b.field("level", &DriftCourse::level).range(1, keys::kDriftLevelCount);
    b.readOnly("remaining", [](const DriftCourse& c) { return c.remaining(); });
    b.readOnly("length", [](const DriftCourse& c) { return c.path_.length; });
  }

 private:
  CoursePath path_;
  std::vector<Ref<GameObject>> chain_;
};

}  // namespace zv::game
