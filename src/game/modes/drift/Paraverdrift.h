#pragma once
// The finish panel's reward display: the reward figure (a third of the drift total) counts up by
// 5 x the time scale each frame, and the balance figure beside it counts up from the balance before
// the reward to the stored balance. Its figures are 16-bit, as the panel has always kept them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"
#include "game/modes/drift/DriftManager.h"

namespace zv::game {

class Paraverdrift : public Component {
 public:
  static constexpr float kStep = 5;  // reward shown per frame at time scale 1

  Ref<Text> totalmoney;    // the balance figure
  Ref<Text> givemoneytex;  // the reward figure, "+" and the count
  float givemoney = 0;     // the reward shown so far
  float money = 0;         // the reward figure: a third of the drift total
  Ref<DriftManager> driftcode;
  int totaldrift = 0;  // the drift total, whole

  void start() override;
  void update() override;

  static void describe(ClassBuilder<Paraverdrift>& b) {
    b.field("totalmoney", &Paraverdrift::totalmoney);
    b.field("givemoneytex", &Paraverdrift::givemoneytex);
    b.field("givemoney", &Paraverdrift::givemoney);
    b.field("money", &Paraverdrift::money);
    b.field("driftcode", &Paraverdrift::driftcode);
    b.field("totaldrift", &Paraverdrift::totaldrift);
  }

 private:
  float _givemoney = 0;  // the balance figure the count starts from
};

}  // namespace zv::game
