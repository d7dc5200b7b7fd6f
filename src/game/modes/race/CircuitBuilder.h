#pragma once
// Makes the race circuit's objects from its table (RaceTrack.h) under the circuit's object: the
// road and kerbs (the drift course builder's), the finish lane, barriers, grandstands, lamps, the
// start line, the gates the checkpoints open and close, the chain of checkpoints, the racers' lines
// and the guide route. The objects are made detached and join the scene together.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Graphics.h"
#include "game/modes/race/RaceTrack.h"

namespace zv {
class AudioSource;
}

namespace zv::game {

class CircuitBuilder {
 public:
  // What the scene lends the circuit: the checkpoint sound and the guide markers' hints.
  struct SceneParts {
    Ref<AudioSource> okses;
    Ref<GameObject> guideHint, laneHint;
  };
  // What the circuit made that the scene's objects are placed on or driven along.
  struct Made {
    std::vector<std::shared_ptr<GameObject>> lines;  // one per racer, markers as children
    PathPose lapLine, finishLine, finishCamera;
  };

  CircuitBuilder(GameObject& root, const RaceTrackDef& def, const CoursePath& lap, const CoursePath& lane);

  Made build(const SceneParts& parts);

 private:
  std::shared_ptr<GameObject> make(const std::string& name, GameObject* parent, Vec3 pos, float yaw = 0);
  MeshRenderer* look(GameObject& o, const char* mesh, Vec3 size, Color color, float emission = 0);
  void solid(GameObject& o, Vec3 size, Vec3 center = {});
  void trigger(GameObject& o, Vec3 size, Vec3 center = {});

  void barriers(GameObject& parent, const CoursePath& path, const CoursePath& other);
  void stands(GameObject& parent);
  void stand(GameObject& parent, PathPose at, float length);
  void lamps(GameObject& parent);
  // Trees, drawn only, in the strip past the barriers: one each `treeStep` each side, moved about
  // by a fixed scatter so they stand like a wood and not a row.
  void trees(GameObject& parent);
  void startLine(GameObject& parent);
  std::shared_ptr<GameObject> gate(GameObject& parent, const std::string& name, PathPose at, float span);
  std::vector<std::shared_ptr<GameObject>> checkpoints(GameObject& parent, const SceneParts& parts,
                                                       GameObject& backGate, GameObject& laneGate,
                                                       GameObject& trackGate, GameObject& laneGuide);
  void arch(GameObject& parent, float span, float height, Color color, const char* texture);
  std::shared_ptr<GameObject> guide(GameObject& parent, const std::string& name, const CoursePath& path,
                                    float from, float to, float step, const Ref<GameObject>& hint,
                                    bool second);

  GameObject& root_;
  const RaceTrackDef& def_;
  const CoursePath& lap_;
  const CoursePath& lane_;
  float half_;                                     // m, half the asphalt width
  std::shared_ptr<GameObject> top_;                // everything made hangs below it
  std::vector<std::shared_ptr<GameObject>> keep_;  // detached objects stay alive until they join
};

}  // namespace zv::game
