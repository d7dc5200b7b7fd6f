/*
 * Mirrors the car's drift total into a 16-bit whole number at the start and on every update, each
 * time before the base count-up takes its own step.
 */
#include "game/modes/drift/Paraverdrift.h"

#include "engine/core/Engine.h"
#include "game/modes/drift/DriftManager.h"
#include "game/modes/drift/DriftMath.h"
#include "game/tuning/CarSelect.h"

namespace zv::game {

void Paraverdrift::readTotal() {
  totaldrift = toInt16(driftcode ? driftcode->totalDriftPoint : 0.0f);
}

void Paraverdrift::start() {
  engine().log().write("reklam");
  GameObject* car = playerCar(world());
  // Without a player car the reference stays empty and readTotal gives 0.
  driftcode = car ? car->getRef<DriftManager>() : Ref<DriftManager>();
  readTotal();
  RewardCountUp::start();
}

void Paraverdrift::update() {
  readTotal();
  RewardCountUp::update();
}

void Paraverdrift::describe(ClassBuilder<Paraverdrift>& b) {
  describeCount(b);
  b.field("driftcode", &Paraverdrift::driftcode);
  b.field("totaldrift", &Paraverdrift::totaldrift);
}

}  // namespace zv::game
