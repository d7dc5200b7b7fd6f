#pragma once
// The race finish panel's reward, on "CanvasFinish": the finish has already paid 20 × its whole
// seconds into "paras"; the panel shows the balance before it and counts the reward up beside it,
// 5 × the time scale per frame. The panel must be hidden when the scene loads. The double-reward
// offer reads `money`, writes the two labels itself and removes this component.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class Text;
}

namespace zv::game {

class RaceFinish;

// A number in plain decimal digits, without decimals for whole values: 1000 reads "1000", 100000
// reads "100000" (never "1e+05"), 2.5 reads "2.5".
std::string plainNumber(double value);

class Paraverrace : public Component {
 public:
  static constexpr float kStepPerFrame = 5;  // money units per frame at time scale 1

  Ref<Text> totalmoney;
  Ref<Text> givemoneytex;
  float givemoney = 0;  // the reward shown so far
  float money = 0;      // the race's reward
  Ref<RaceFinish> finishcode;

  void start() override;
  void update() override;

  static void describe(ClassBuilder<Paraverrace>& b);

 private:
  float reward() const;
  float givemoney_ = 0;  // the balance before the reward
};

}  // namespace zv::game
