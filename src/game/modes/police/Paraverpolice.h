#pragma once
// The escape panel's reward display: the reward (5000) counts up by 5 x the time scale each frame,
// and the balance beside it counts from the stored balance less the reward up to the stored balance.
// Figures show in their shortest decimal form, always as plain digits.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

class Paraverpolice : public Component {
 public:
  static constexpr float kStep = 5;       // reward shown per frame at time scale 1
  static constexpr float kReward = 5000;  // the escape's reward

  Ref<Text> totalmoney;    // the balance
  Ref<Text> givemoneytex;  // the reward with a leading "+"
  float givemoney = 0;     // the reward shown so far
  float money = kReward;   // the reward

  void start() override;
  void update() override;

  static void describe(ClassBuilder<Paraverpolice>& b) {
    b.field("totalmoney", &Paraverpolice::totalmoney);
    b.field("givemoneytex", &Paraverpolice::givemoneytex);
    b.field("givemoney", &Paraverpolice::givemoney);
    b.readOnly("_givemoney", [](const Paraverpolice& p) { return p._givemoney; });
    b.field("money", &Paraverpolice::money);
  }

 private:
  float _givemoney = 0;  // the balance less the reward
};

// Shortest decimal text of a float that reads back as the same float, never in exponent form.
std::string plainNumber(float v);

}  // namespace zv::game
