/*
 * Runs one gate of the course: it registers itself as the arrow's checkpoint, switches the arrow
 * with its own visibility, and on the player's touch opens the next objects and removes itself.
 */
#include "game/modes/drift/DriftPoint.h"

#include "engine/core/Engine.h"
#include "game/ingame/hedefsecmanager.h"

namespace zv::game {

void DriftPoint::start() {
  if (GameObject* point = world().find("point")) okses = point->getRef<AudioSource>();
  GameObject* holder = world().find("Cars");
  cars = holder ? Ref<GameObject>(holder->shared_from_this()) : Ref<GameObject>();
  if (auto* manager = holder ? holder->getComponent<hedefsecmanager>() : nullptr) {
    hedefsecici = manager->hedefsecici;
    manager->checkpoint = Ref<GameObject>(object().shared_from_this());
    manager->yenile();
  }
  invoke("calis", kHideArrowDelay, [this] { calis(); });
  if (flagfake && !acilcak.empty() && acilcak[0]) {
    // Detached so that the flag no longer moves or disappears with this gate; that is why passing
    // the gate has to destroy it separately.
    flagfake->setParent(nullptr, true);
    flagfake->setPosition(acilcak[0]->position());
  }
}

void DriftPoint::showArrow(bool on, const char* word) {
  if (hedefsecici) hedefsecici->setActive(on);
  engine().log().write(word);
}

void DriftPoint::calis() {
  showArrow(false, "gör");
}

void DriftPoint::onBecameVisible() {
  showArrow(false, "gör");
}

void DriftPoint::onBecameInvisible() {
  showArrow(true, "kör");
}

void DriftPoint::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player") return;
  if (okses) okses->play();
  for (auto& o : acilcak)
    if (o) o->setActive(true);
  if (flagfake) world().destroy(*flagfake);
  // One car is several colliders; the gate is passed once.
  if (!passed_) world().destroy(object(), kRemoveDelay);
  passed_ = true;
}

}  // namespace zv::game
