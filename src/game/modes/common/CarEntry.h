#pragma once
// Tells a car entering a trigger from one that is still inside it. A car is one body with several
// colliders, and each collider reports its own entry; a trigger that acts "when the car drives in"
// wants one entry per car. The cars seen inside during the last physics step are kept, so an entry
// counts only for a car that was not inside then. It needs no exit events, which a collider that is
// hidden while inside never sends.
#include <vector>

#include "engine/core/GameObject.h"

namespace zv::game {

class CarEntry {
 public:
  // Call from the trigger's fixedUpdate, which runs before the physics step whose events follow.
  void newStep() {
    previous_.swap(current_);
    current_.clear();
  }
  // Call on enter and on stay with the car (the collider's body object); true for a fresh entry.
  bool seen(const GameObject* car) {
    bool fresh = !contains(previous_, car) && !contains(current_, car);
    if (!contains(current_, car)) current_.push_back(car);
    return fresh;
  }
  void clear() {
    previous_.clear();
    current_.clear();
  }

 private:
  static bool contains(const std::vector<const GameObject*>& list, const GameObject* car) {
    for (const GameObject* c : list)
      if (c == car) return true;
    return false;
  }
  std::vector<const GameObject*> previous_, current_;
};

// The object of the body a collider's object belongs to (the car), or the object itself.
GameObject& carOf(GameObject& colliderObject);

}  // namespace zv::game
