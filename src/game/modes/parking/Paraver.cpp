/*
 * Pays the level's reward once, then animates two labels from the old balance to the new. The
 * store is final from the start; update() changes only the display.
 */
#include "game/modes/parking/Paraver.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/modes/parking/ParkRewards.h"
#include "game/progress/Keys.h"
#include "game/progress/Money.h"
#include "game/progress/NumberText.h"

namespace zv::game {

std::string shortNumber(double value) {
  return numberText(static_cast<float>(value));
}

// Paid in awake, the moment the panel first shows, so the store holds the new balance in the very
// frame the finish happens.
void Paraver::awake() {
  ProgressStore& store = engine().store();
  // With no reward for the stored level, money keeps its value, 0 by default, and the count ends
  // at once.
  if (auto reward = parkReward(store.readInt(keys::kPrklevels))) {
    creditMoney(store, *reward);
    money = static_cast<float>(*reward);
  }
  // Read after the credit, so taking the reward off gives the starting figure: 3000 stored after a
  // reward of 1000 counts up from 2000.
  givemoney_ = static_cast<float>(store.readInt(keys::kParas)) - money;
  if (totalmoney) totalmoney->text = numberText(givemoney_);
}

void Paraver::update() {
  if (givemoneytex) givemoneytex->text = "+" + numberText(givemoney);
  // At time scale 1 a reward of 1000 takes 200 steps; at 0 the count stands still. A step past the
  // reward is pulled back on the next frame.
  if (givemoney >= money)
    givemoney = money;
  else
    givemoney += kStepPerFrame * static_cast<float>(engine().time().timeScale);
  if (totalmoney) totalmoney->text = numberText(givemoney_ + givemoney);
}

void Paraver::describe(ClassBuilder<Paraver>& b) {
  b.field("totalmoney", &Paraver::totalmoney);
  b.field("givemoneytex", &Paraver::givemoneytex);
  b.field("givemoney", &Paraver::givemoney);
  b.readOnly("_givemoney", [](const Paraver& p) { return p.givemoney_; });
  b.field("money", &Paraver::money);
}

}  // namespace zv::game
