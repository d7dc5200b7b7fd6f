#pragma once
// The parking finish panel's reward, on "CanvasFinish": the first time the panel shows it pays the
// level's reward into "paras", then counts the reward up beside the balance, 5 × the time scale per
// frame, so the panel reads the old balance rising to the new one while the store already holds it.
// The panel must be hidden when the scene loads. The double-reward offer reads `money`, writes the
// two labels itself and removes this component to stop the count.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class Text;
}

namespace zv::game {

// A number in its shortest decimal form: 1000 reads "1000", 2.5 reads "2.5" (numberText, for callers that
// pass a double).
std::string shortNumber(double value);

class Paraver : public Component {
 public:
  static constexpr float kStepPerFrame = 5;  // money units per frame at time scale 1

  Ref<Text> totalmoney;
  Ref<Text> givemoneytex;
  float givemoney = 0;  // the reward shown so far
  float money = 0;      // the level's reward

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<Paraver>& b);

 private:
  float givemoney_ = 0;  // the balance before the reward
};

}  // namespace zv::game
