#pragma once
// The continue effects of the game-over panels: the lost level goes on where it stopped, one hit
// (parking) or one crash (drift) short of being lost again, with the game-over panel hidden and the
// car handed back to the player. They stay on their panel, so a level lost again can be continued
// again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class ParkManager;
class DriftManager;

class watchad1 : public Component {
 public:
  Ref<ParkManager> park;  // the level controller on "Player(Drift)"

  void start() override;
  // The continue step, at once; the parking offer's callback runs it after the video.
  void WatchAd();

  static void describe(ClassBuilder<watchad1>& b);
};

class watchad1drift : public Component {
 public:
  static constexpr float kExtraTime = 20;  // s

  Ref<DriftManager> park;  // the level controller on "Player(Drift)"
  float time = 0;          // s: the clock as this effect started
  float timeek = 0;        // s: extra time, set as this effect starts

  void start() override;
  // The continue step, at once: the clock gets `timeek` + `time`.
  void WatchAd();

  static void describe(ClassBuilder<watchad1drift>& b);
};

}  // namespace zv::game
