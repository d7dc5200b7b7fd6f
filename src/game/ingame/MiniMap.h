#pragma once
// The always-on map of the race, the chase and free roam: the roads drawn once as thin bars, north
// up, and a dot for every car shown (the player's white, police blue, the others red), moved every
// frame. It fills its object's rect; the look (background, frame) is the object's own panel.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {
class CarController;
class Image;
class UiRect;
}  // namespace zv

namespace zv::game {

class MiniMap : public Component {
 public:
  std::string map = "race";  // "race": the circuit's lap and finish lane; "city": the streets and the quay
  float dotSize = 14;        // reference pixels across a car's dot

  void start() override;
  void lateUpdate() override;

  static void describe(ClassBuilder<MiniMap>& b) {
    b.field("map", &MiniMap::map);
    b.field("dotSize", &MiniMap::dotSize).min(1);
    b.readOnly("dots", [](const MiniMap& m) { return static_cast<int>(m.cars_.size()); });
  }

 private:
  struct Road {
    Vec3 a, b;    // m
    float width;  // reference pixels
    Color color;
  };
  std::vector<Road> roads() const;
  // Where a world point falls in the map's rect, reference pixels from its top-left.
  Vec2 toMap(Vec3 p) const;
  void findCars();

  Vec2 size_;                              // reference pixels
  float minX_ = 0, maxZ_ = 0, scale_ = 1;  // the roads' bounds fitted into the rect, px per m
  Vec2 margin_;
  std::vector<std::pair<CarController*, GameObject*>> cars_;
  int sinceLook_ = 0;  // frames since the cars were looked for
};

}  // namespace zv::game
