/*
 * Animates the reward and balance figures from the live drift total. start() works back from the
 * stored balance and update() counts forward again: with a total of 300 and 1000 stored, the
 * balance starts at 900 and climbs by 100.
 */
#include "game/modes/drift/Paraverdrift.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/modes/drift/DriftMath.h"
#include "game/progress/Keys.h"
#include "game/progress/NumberText.h"

namespace zv::game {

namespace {
float driftTotal(const Ref<DriftManager>& m) {
  return m ? m->totalDriftPoint : 0.0f;
}
}  // namespace

void Paraverdrift::start() {
  engine().log().write("reklam");
  GameObject* car = world().find("Player(Drift)");
  driftcode = car ? car->getRef<DriftManager>() : Ref<DriftManager>();
  totaldrift = toInt16(driftTotal(driftcode));
  money = toInt16(std::ceil(static_cast<int16_t>(totaldrift) / 3.0f));
  _givemoney = static_cast<float>(engine().store().readInt(keys::kParas)) - money;
  if (totalmoney) totalmoney->text = numberText(_givemoney);
}

void Paraverdrift::update() {
  // Uses the total read in the previous frame, so points banked late reach the reward one frame
  // after totaldrift.
  money = toInt16(static_cast<int16_t>(totaldrift) / 3.0f);
  totaldrift = toInt16(driftTotal(driftcode));
  if (givemoneytex) givemoneytex->text = "+" + numberText(givemoney);
  if (givemoney >= money)
    givemoney = money;
  else
    givemoney += kStep * static_cast<float>(engine().time().timeScale);
  if (totalmoney) totalmoney->text = numberText(_givemoney + givemoney);
}

}  // namespace zv::game
