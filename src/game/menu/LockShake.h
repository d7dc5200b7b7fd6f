#pragma once
// Feedback on a locked level button: a lock shows on it while the button is not usable, and a tap on
// it shakes the lock sideways and plays the object's AudioSource, so a tap is never met with
// nothing. The button itself keeps its place in the grid (the grid lays it out); only the lock moves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class LockShake : public Component {
 public:
  Ref<GameObject> lock;  // the lock shown on the locked button (a child of it)
  float distance = 14;   // reference pixels of the first swing
  float seconds = 0.4f;  // s the shake lasts
  float swingsPerSecond = 14;
  int shakes = 0;  // locked taps so far

  void update() override;

  static void describe(ClassBuilder<LockShake>& b);

 private:
  bool tappedWhileLocked();

  float shakeLeft_ = 0;  // s
  float restX_ = 0;      // reference pixels: the lock's own place
  bool restKnown_ = false;
};

}  // namespace zv::game
