#pragma once
// A row of preset buttons that shows which one is in force: each frame the button whose value is the
// one stored under `key` for the car takes the highlight colour, and the others keep their own. The
// car is `car` (1–3), or the selected one ("bcars") when `car` is 0. So the suspension, camber and
// texture rows say what is fitted whatever set it (a press, a purchase, a saved game).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

class KeyHighlight : public Component {
 public:
  std::string key;                   // the per-car key's family, as "airp"
  int car = 0;                       // 1–3, or 0: the selected car
  std::vector<Ref<Button>> buttons;  // one per value
  std::vector<int> values;           // what each button stores
  Color onColor = Color::rgb8(251, 140, 0);

  void start() override;
  void lateUpdate() override;

  // The button for the stored value (-1: none).
  int selected() const;

  static void describe(ClassBuilder<KeyHighlight>& b);

 private:
  std::vector<Color> own_;  // each button's colour as the scene set it
};

}  // namespace zv::game
