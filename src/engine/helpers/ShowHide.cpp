/*
 * Turns button calls, a followed object's state and enable events into setActive() calls;
 * following needs both references set and never falls back to its own object.
 */
#include "engine/helpers/ShowHide.h"

#include "engine/core/GameObject.h"

namespace zv {

void ShowHide::lateUpdate() {
  if (follow && target) target->setActive(follow->activeInHierarchy());
}

void ShowHide::show() {
  subject().setActive(true);
}

void ShowHide::hide() {
  subject().setActive(false);
}

void OnEnablefalse::onEnable() {
  if (kapaobje) kapaobje->setActive(false);
}

void OnEnablefalse::onDisable() {
  if (kapaobje) kapaobje->setActive(true);
}

}  // namespace zv
