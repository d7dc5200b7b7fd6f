#include "game/ingame/hedefsecmanager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace zv::game {

void hedefsecmanager::start() {
  GameObject* arrow = world().find("hedefsec");
  hedefsecici = arrow ? Ref<GameObject>(arrow->shared_from_this()) : Ref<GameObject>();
  hedefalcode = arrow ? arrow->getRef<hedefalma>() : Ref<hedefalma>();
  // Until a checkpoint claims it, the arrow faces the car holder itself.
  if (hedefalcode) hedefalcode->target = Ref<GameObject>(object().shared_from_this());
}

void hedefsecmanager::yenile() {
  if (hedefalcode) hedefalcode->target = checkpoint;
}

}  // namespace zv::game
