#pragma once
// The part models of one car, as the garage and the tuning applier show and hide them: the stock
// wheel and the ten wheel sets at each of the four wheel positions (front left, front right, rear
// left, rear right), ten hood scoops, seven roof items and ten spoilers. Element N-1 is part N.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace zv::game {

inline constexpr int kWheelSets = 10;
inline constexpr int kHoodScoops = 10;
inline constexpr int kRoofItems = 7;
inline constexpr int kSpoilers = 10;

struct PartModels {
  std::vector<Ref<GameObject>> stock;                         // wheelsorj: one per wheel position
  std::array<std::vector<Ref<GameObject>>, kWheelSets> sets;  // wheels1 … wheels10
  std::vector<Ref<GameObject>> kaputs, tavans, spoilers;

  bool empty() const { return stock.empty() && kaputs.empty() && tavans.empty() && spoilers.empty(); }

  // Wheel set n (1..10) at positions 0 to 3, or the stock wheels for 0.
  void showWheels(int n) const {
    for (size_t pos = 0; pos < 4; ++pos) {
      show(stock, pos, n == 0);
      for (int s = 1; s <= kWheelSets; ++s) show(sets[static_cast<size_t>(s - 1)], pos, s == n);
    }
  }
  // Element n-1 of a list and none of the others; 0 hides them all.
  static void showOne(const std::vector<Ref<GameObject>>& list, int n) {
    for (size_t i = 0; i < list.size(); ++i) show(list, i, static_cast<int>(i) + 1 == n);
  }
  static void show(const std::vector<Ref<GameObject>>& list, size_t i, bool shown) {
    if (i < list.size() && list[i]) list[i]->setActive(shown);
  }
};

}  // namespace zv::game
