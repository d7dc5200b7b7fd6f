#pragma once
// The target arrow's facing: every frame its object turns so that its forward axis points at the
// target's current position, so a moving target is followed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class hedefalma : public Component {
 public:
  Ref<GameObject> target;

  void update() override;

  static void describe(ClassBuilder<hedefalma>& b) { b.field("target", &hedefalma::target); }
};

}  // namespace zv::game
