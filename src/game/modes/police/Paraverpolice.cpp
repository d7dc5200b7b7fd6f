/*
 * Counts a reward and the balance beside it up together, a step each frame.
 */
#include "game/modes/police/Paraverpolice.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/progress/Keys.h"

namespace zv::game {

std::string plainNumber(float v) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (res.ec != std::errc()) return "0";
  return std::string(buf, res.ptr);
}

void Paraverpolice::start() {
  money = kReward;
  // The stored balance already holds the reward: 12000 stored gives 7000 here, and the display
  // climbs back to 12000.
  _givemoney = static_cast<float>(engine().store().readInt(keys::kParas)) - kReward;
  if (totalmoney) totalmoney->text = plainNumber(_givemoney);
}

void Paraverpolice::update() {
  if (givemoneytex) givemoneytex->text = "+" + plainNumber(givemoney);
  // At time scale 1 the count takes 1000 frames; at 0 it stands still.
  if (givemoney >= money)
    givemoney = money;
  else
    givemoney += kStep * static_cast<float>(engine().time().timeScale);
  if (totalmoney) totalmoney->text = plainNumber(_givemoney + givemoney);
}

}  // namespace zv::game
