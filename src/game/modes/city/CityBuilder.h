#pragma once
// Builds the city of CityMap as children of its own object when it wakes: the land and its streets,
// the blocks, street lamps, ramps, the harbour, and (unless `respawn` is off) the respawn volumes
// below every edge with their spawn points "Spawn1" … in "Respawn".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/city/CityPieces.h"

namespace zv::game {

class CityBuilder : public Component {
 public:
  bool respawn = true;
  Ref<GameObject> car;  // handed to the respawn volumes; empty: they find the player's car themselves

  void awake() override;

  static void describe(ClassBuilder<CityBuilder>& b) {
    b.field("respawn", &CityBuilder::respawn);
    b.field("car", &CityBuilder::car);
  }

 private:
  void land(city::Pieces& p, GameObject& root);
  void block(city::Pieces& p, GameObject& root, int row, int column);
  void lamps(city::Pieces& p, GameObject& root);
  void ramps(city::Pieces& p, GameObject& root);
  void harbour(city::Pieces& p, GameObject& root);
  void respawnVolumes(city::Pieces& p, GameObject& root);
};

}  // namespace zv::game
