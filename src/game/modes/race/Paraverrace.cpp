#include "game/modes/race/Paraverrace.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/modes/race/RaceFinish.h"
#include "game/progress/Keys.h"

namespace zv::game {

std::string plainNumber(double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

float Paraverrace::reward() const {
  const RaceFinish* finish = finishcode.get();
  return finish ? static_cast<float>(RaceFinish::kPayPerSecond * finish->sureint) : 0.0f;
}

// In start, not awake: the panel shows in the middle of the finish's steps, and by the first frame
// after it the finish has set the race time and credited the reward.
void Paraverrace::start() {
  money = reward();
  givemoney_ = static_cast<float>(engine().store().readInt(keys::kParas)) - money;
  if (totalmoney) totalmoney->text = plainNumber(givemoney_);
}

void Paraverrace::update() {
  money = reward();
  if (givemoneytex) givemoneytex->text = "+" + plainNumber(givemoney);
  if (givemoney >= money)
    givemoney = money;
  else
    givemoney += kStepPerFrame * static_cast<float>(engine().time().timeScale);
  if (totalmoney) totalmoney->text = plainNumber(givemoney_ + givemoney);
}

void Paraverrace::describe(ClassBuilder<Paraverrace>& b) {
  b.field("totalmoney", &Paraverrace::totalmoney);
  b.field("givemoneytex", &Paraverrace::givemoneytex);
  b.field("givemoney", &Paraverrace::givemoney);
  b.readOnly("_givemoney", [](const Paraverrace& p) { return p.givemoney_; });
  b.field("money", &Paraverrace::money);
  b.field("finishcode", &Paraverrace::finishcode);
}

}  // namespace zv::game
