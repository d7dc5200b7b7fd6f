#pragma once
// The race circuit: when its object first wakes it traces the circuit's table (RaceTrack.h), builds
// the circuit below itself, and puts the scene's race objects in their places: the player's cars on
// their grid slot, each racer on its slot with its own line and speeds, the lap marker on the lap
// line, the finish on the finish lane and the finish camera beside it. It must come before the cars
// and the race objects in the scene, so that they start where the race begins.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/track/CoursePath.h"

namespace zv {
class AudioSource;
}

namespace zv::game {

class RaceCircuit : public Component {
 public:
  Ref<GameObject> cars;                 // the holder of the player's cars
  std::vector<Ref<GameObject>> racers;  // "Racer1" … "Racer3", each with a RouteDriver
  Ref<GameObject> lapMarker;            // the LapUp trigger
  Ref<GameObject> finish;               // the RaceFinish trigger
  Ref<GameObject> finishCamera;         // the camera the finish switches on
  Ref<AudioSource> okses;               // the checkpoint sound
  Ref<GameObject> guideHint, laneHint;  // shown when a guide marker is reached

  void awake() override;
  void start() override;

  const CoursePath& lap() const { return lap_; }
  const CoursePath& lane() const { return lane_; }

  static void describe(ClassBuilder<RaceCircuit>& b);

 private:
  CoursePath lap_, lane_;
};

}  // namespace zv::game
