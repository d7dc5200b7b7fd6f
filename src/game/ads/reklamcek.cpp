#include "game/ads/reklamcek.h"

#include "engine/core/Engine.h"
#include "game/ads/reklamkontrol.h"

namespace zv::game {

void reklamcek::awake() {
  // Every user expects exactly one live controller.
  if (world().findObjectOfType<reklamkontrol>()) return;
  if (!engine().scenes().instantiate(reklamprefab)) engine().log().write("error", "no ad controller made");
}

}  // namespace zv::game
