#pragma once
// Lights and the glow objects that go with them (a lamp's bright bulb, a lit window).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class Light;

// Shows its glow objects while its own light's intensity is 0.3 or more, and hides them below.
// Checked and set every frame, so a light animated across 0.3 switches them in that frame.
class lightac : public Component {
 public:
  static constexpr float kOnAt = 0.3f;  // intensity

  Ref<Light> getlight;  // its own light, taken as it starts
  std::vector<Ref<GameObject>> LightTex;

  void start() override;
  void update() override;

  static void describe(ClassBuilder<lightac>& b) {
    b.field("getlight", &lightac::getlight);
    b.field("LightTex", &lightac::LightTex);
  }
};

// Hides its glow objects as it starts, whatever the scene had, and shows them `saniye` seconds
// later (a timed routine: hiding the object first keeps them dark).
class lightacsure : public Component {
 public:
  int saniye = 1;  // s
  std::vector<Ref<GameObject>> LightTex;

  void start() override;

  static void describe(ClassBuilder<lightacsure>& b) {
    b.field("saniye", &lightacsure::saniye).min(0);
    b.field("LightTex", &lightacsure::LightTex);
  }

 private:
  Routine lightLater();
};

}  // namespace zv
