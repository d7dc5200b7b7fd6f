#pragma once
// A part of a car's shell that is painted with the body: it draws with the body renderer's own
// material, so a paint colour or a body texture set on the body (the garage, the tuning applier)
// covers it too. The roof panel, a box of its own, kept the car's factory colour otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/graphics/Graphics.h"

namespace zv {

class PaintsWithBody : public Component {
 public:
  Ref<MeshRenderer> body;

  void awake() override {
    auto* own = object().getComponent<MeshRenderer>();
    if (own && body) own->drawWith(*body);
  }

  static void describe(ClassBuilder<PaintsWithBody>& b) { b.field("body", &PaintsWithBody::body); }
};

}  // namespace zv
