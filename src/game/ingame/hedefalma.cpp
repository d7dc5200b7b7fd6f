#include "game/ingame/hedefalma.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace zv::game {

void hedefalma::update() {
  GameObject* t = target.get();
  if (!t) return;
  Vec3 to = t->position() - object().position();
  float flat = std::sqrt(to.x * to.x + to.z * to.z);
  if (flat < 1e-4f && std::abs(to.y) < 1e-4f) return;  // on top of it: keep the last heading
  float yaw = std::atan2(to.x, to.z) * kRadToDeg;
  float pitch = -std::atan2(to.y, flat) * kRadToDeg;  // positive pitch tips the nose down
  object().setRotation(Quat::euler({pitch, yaw, 0}));
}

}  // namespace zv::game
