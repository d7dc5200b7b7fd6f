#pragma once
// The finish panel's reward count-up, one for every mode (Paraver, Paraverdrift, Paraverrace,
// Paraverpolice are this with their scene names): the panel shows the reward the run paid, "+" and a
// count rising 5 × the time scale per frame, beside the balance rising from what it was before the
// reward to what the store holds. The run pays; the display only shows what was paid, so the "+"
// figure is the money the balance grew by, and the double offer pays that same figure once more.
//
// The figure is read the moment the panel first shows, so the panel reads right in that very frame,
// and again when the display starts (before its first count), for a run that shows the panel before
// it pays. The panel must be hidden when the scene loads. The double offer reads `money`, writes the
// two labels itself and removes the display to stop the count.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

class RewardCountUp : public Component {
 public:
  static constexpr float kStepPerFrame = 5;  // money per frame at time scale 1

  Ref<Text> totalmoney;    // the balance figure
  Ref<Text> givemoneytex;  // "+" and the reward counted so far
  float givemoney = 0;     // the reward counted so far
  float money = 0;         // the reward: what the run paid

  void awake() override;
  void start() override;
  void update() override;

  // The balance the count starts from: the stored balance less the reward.
  float balanceBefore() const { return balanceBefore_; }

 protected:
  template <typename T>
  static void describeCount(ClassBuilder<T>& b) {
    b.field("totalmoney", &T::totalmoney);
    b.field("givemoneytex", &T::givemoneytex);
    b.field("givemoney", &T::givemoney);
    b.readOnly("_givemoney", [](const T& d) { return d.balanceBefore(); });
    b.field("money", &T::money);
  }

 private:
  void readPaid();

  float balanceBefore_ = 0;
};

}  // namespace zv::game
