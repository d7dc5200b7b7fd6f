#pragma once
// A checkpoint of the race course. The first car to reach it, player or racer, opens the next part of
// the course for everyone: `acilcak` shows, `kapancak` hides (the way back is closed), and the
// checkpoint goes 0.2 s later. Only the player hears it. The chain of checkpoints is the scene's:
// each one's `acilcak` holds the next.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class AudioSource;
}

namespace zv::game {

class RacePoint : public Component {
 public:
  static constexpr double kRemoveAfter = 0.2;  // s from the first arrival to the checkpoint's removal

  std::vector<Ref<GameObject>> acilcak;   // shown when reached
  std::vector<Ref<GameObject>> kapancak;  // hidden when reached
  Ref<AudioSource> okses;                 // the player's checkpoint sound

  void onTriggerEnter(GameObject& other) override;

  static void describe(ClassBuilder<RacePoint>& b);

 private:
  bool reached_ = false;  // the removal waits 0.2 s; an arrival in between changes nothing more
};

}  // namespace zv::game
