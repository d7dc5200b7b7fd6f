#pragma once
// Lays out the coins of free roam as children of its own object when it wakes, one "CoinN" per place
// of CoinPlaces: a trigger with the `coin` behaviour, its spinning model and its pick-up message,
// "CoinNMessage", made hidden below `messages` (a UI object on a canvas).
//
// It also keeps the count on screen: `counter` reads "COINS n / 36" with the coins picked up this
// drive, and each coin not yet picked up has a big mark that shows on the overhead map (only while
// `mapView` is shown: high above the roofs, where the driving camera would see it in the sky).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class Text;
}

namespace zv::game {

class CoinField : public Component {
 public:
  static constexpr float kMarkHeight = 100;  // m above the ground, over every roof
  static constexpr float kMarkSize = 9;      // m across, a few pixels on the whole city's map

  Ref<GameObject> messages;
  Ref<Text> counter;
  Ref<GameObject> mapView;

  void awake() override;
  void update() override;

  // "COINS 3 / 36"
  static std::string counterText(int taken, int total);

  static void describe(ClassBuilder<CoinField>& b);

 private:
  struct Placed {
    Ref<GameObject> root, model, mark;
  };
  static bool there(const Placed& c);  // not picked up yet
  int left() const;
  std::vector<Placed> coins_;
};

}  // namespace zv::game
