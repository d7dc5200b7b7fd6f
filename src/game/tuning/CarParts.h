#pragma once
// The part models of a car, built in code from the design table (PartDesigns.cpp) the first time
// someone asks for them: parked and traffic cars share the car prefabs and never build theirs.
//
// Each wheel's model becomes a child of a new hub that the wheel collider places, so the stock
// wheel and the ten wheel sets all follow the suspension, steering, camber and spin, and hiding
// the stock wheel hides only it. Hood scoops, roof items and spoilers sit on anchors taken from the
// car's own "Body" and "Roof" children, so one design fits all three cars.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/tuning/PartModels.h"

namespace zv::game {

class CarParts : public Component {
 public:
  Ref<GameObject> stockSpoiler;  // the car's own small boot lip, shown while no spoiler is fitted

  // The models, built on first use; works on a car that was never shown.
  const PartModels& models();
  static CarParts* on(GameObject& car);  // the car's CarParts, added if the car has none

  static void describe(ClassBuilder<CarParts>& b) { b.field("stockSpoiler", &CarParts::stockSpoiler); }

 private:
  void build();
  bool built_ = false;
  PartModels models_;
};

// One piece of a part: a mesh in the part's frame (x right, y up, z forward; metres, degrees).
struct PartPiece {
  const char* mesh;
  Vec3 position, size, rotation;
  Color color;
};

// One wheel set: a tyre and a rim with spokes, all sizes relative to the stock wheel.
struct WheelDesign {
  float diameter;  // × the stock wheel's diameter
  float width;     // m, tyre width
  float rim;       // rim diameter / tyre diameter
  int spokes;      // 0: a closed disc
  float spokeWidth;
  Color rimColor, tyreColor, lipColor;
};

struct PartDesigns {
  static const WheelDesign& wheel(int n);                 // 1..10
  static const std::vector<PartPiece>& hoodScoop(int n);  // 1..10, on the bonnet's top
  static const std::vector<PartPiece>& roofItem(int n);   // 1..7, on the roof's top
  static const std::vector<PartPiece>& spoiler(int n);    // 1..10, on the boot lid's top
  static const std::vector<PartPiece>& stockSpoiler();
};

}  // namespace zv::game
