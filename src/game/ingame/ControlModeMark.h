#pragma once
// Marks the control-mode choice of the options panel that is in force: its `check` shows and its
// button takes the highlight colour while the car package's control mode is `mode`
// (0 steering wheel, 1 buttons, 2 tilt).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class ControlModeMark : public Component {
 public:
  int mode = 0;
  Ref<GameObject> check;                      // shown while this mode is in force
  Color highlight{0.1f, 0.55f, 0.2f, 0.95f};  // the button's colour while in force

  void awake() override;
  void update() override;
  bool inForce() const;

  static void describe(ClassBuilder<ControlModeMark>& b) {
    b.field("mode", &ControlModeMark::mode).range(0, 2);
    b.field("check", &ControlModeMark::check);
    b.field("highlight", &ControlModeMark::highlight);
    b.readOnly("inForce", [](const ControlModeMark& m) { return m.inForce(); });
  }

 private:
  Color plain_;
};

}  // namespace zv::game
