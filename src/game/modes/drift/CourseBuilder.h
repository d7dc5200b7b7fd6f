#pragma once
// Makes a drift course's objects from its traced path, under the level object: the road (gravel,
// asphalt, kerbs and lines, all looks and no physics: the car drives on the map's ground), the start
// marker, the chain of checkpoint gates and hold zones, the finish, the "fail" volumes beyond the
// gravel and the corner signs and cones. The objects are made detached and join the scene together.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/Graphics.h"
#include "game/modes/track/CoursePath.h"

namespace zv::game {

class CourseBuilder {
 public:
  // Heights of the road layers' tops above the ground (m): each sits clear of the one below so
  // they never flicker into each other.
  static constexpr float kGravelTop = 0.02f, kAsphaltTop = 0.04f, kPaintTop = 0.055f;
  static constexpr float kOutsideBand = 14;  // m of "fail" ground beyond the gravel
  static constexpr float kOutsideCell = 4;   // m, grid of the "fail" volumes

  CourseBuilder(GameObject& level, const DriftCourseDef& def, int number);

  // Builds everything; returns the chain of gates and zones in course order (the first one shown).
  std::vector<std::shared_ptr<GameObject>> build(const CoursePath& path);
  // Only the road and its corner signs: a free-drift map's circuit, which has no level to play.
  void buildTrack(const CoursePath& path);

 private:
  std::shared_ptr<GameObject> make(const std::string& name, GameObject* parent, Vec3 pos, float yaw = 0);
  MeshRenderer* look(GameObject& o, const char* mesh, Vec3 size, Color color, const char* texture = "",
                     float emission = 0, bool transparent = false);
  void trigger(GameObject& o, Vec3 size, Vec3 center = {});
  void label(GameObject& parent, const std::string& text, Vec3 pos, float yaw, float height, Color color);

  void road(const CoursePath& path);
  // `tile`: m per repeat of `texture`; `turnIn` / `turnOut`: degrees the road turns at the slab's
  // start / end (0 at an open end).
  void slab(GameObject& parent, const CourseSegment& s, float width, float top, Color color,
            const char* texture, float tile, float turnIn, float turnOut);
  void kerbs(GameObject& parent, const CourseSegment& s, int index);
  void lines(GameObject& parent, const CourseSegment& s);
  void startLine(const CoursePath& path);
  void corners(const CoursePath& path);
  void outside(const CoursePath& path);
  std::shared_ptr<GameObject> gate(const CourseMarker& m, int index);
  std::shared_ptr<GameObject> zone(const CourseMarker& m, int index);
  void finish(const CoursePath& path);
  void arch(GameObject& parent, float span, float height, Color color, const char* texture);

  GameObject& level_;
  const DriftCourseDef& def_;
  int number_;
  float half_;  // m, half the asphalt width
  std::shared_ptr<GameObject> root_;
  std::vector<std::shared_ptr<GameObject>> keep_;  // detached objects stay alive until the root joins
};

}  // namespace zv::game
