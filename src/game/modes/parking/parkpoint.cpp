/*
 * Hides the next objects at start and shows them once a "Player" object enters, then destroys its
 * own object.
 */
#include "game/modes/parking/parkpoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace zv::game {

void parkpoint::start() {
  for (auto& o : nextpoint)
    if (o) o->setActive(false);
  // Emptied before the lookup, so a scene without that object leaves a gate that opens silently.
  zonecomplete = Ref<AudioSource>();
  if (GameObject* sound = world().findAnyByName("zonecomplete")) zonecomplete = sound->getRef<AudioSource>();
}

void parkpoint::onTriggerEnter(GameObject& other) {
  if (passed_ || other.tag() != "Player") return;
  passed_ = true;
  for (auto& o : nextpoint)
    if (o) o->setActive(true);
  if (zonecomplete) zonecomplete->play();
  world().destroy(object());
}

void parkpoint::describe(ClassBuilder<parkpoint>& b) {
  b.field("zonecomplete", &parkpoint::zonecomplete);
  b.field("nextpoint", &parkpoint::nextpoint);
}

}  // namespace zv::game
