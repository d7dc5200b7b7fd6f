#pragma once
// The ad controller's loader: as soon as it is made, before anything of its scene starts, it makes
// the object that carries the controller from its template. The controller then lives for the rest of
// the app run, so a second visit to the loader's scene finds it alive and makes no other.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv::game {

class reklamcek : public Component {
 public:
  std::string reklamprefab = "Reklam";  // prefab (assets/prefabs/NAME.json) that carries the controller

  void awake() override;

  static void describe(ClassBuilder<reklamcek>& b) { b.field("reklamprefab", &reklamcek::reklamprefab); }
};

}  // namespace zv::game
