#pragma once
// Opens the garage scene as soon as it starts.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv::game {

class LoadGarage : public Component {
 public:
  void start() override;
  static void describe(ClassBuilder<LoadGarage>&) {}
};

}  // namespace zv::game
