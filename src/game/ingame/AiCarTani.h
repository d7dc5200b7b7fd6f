#pragma once
// A computer-driven car's layer follows the mode: parking keeps traffic on the default layer, every
// other mode moves it to its own layer (what that layer meets is the scene's physics setting).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv::game {

class AiCarTani : public Component {
 public:
  static constexpr int kParkingLayer = 0;
  static constexpr int kTrafficLayer = 30;

  void start() override;
  static void describe(ClassBuilder<AiCarTani>&) {}
};

}  // namespace zv::game
