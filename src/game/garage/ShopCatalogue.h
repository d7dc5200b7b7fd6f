#pragma once
// The shop's one table: for each family its shop category ("modifieds"), its items and prices,
// the keys it reads and writes and the names of its operations. Menu registers every numbered
// operation from these rows and charges these prices; the price labels on the garage's shop panels
// are the scene's text (GarageCanvas.json) and must be kept in step with them.
#include <array>
#include <string>
#include <string_view>

#include "game/progress/Keys.h"

namespace zv::game {

enum class ShopKind { Wheels, Spoilers, Cars, HoodScoops, RoofItems };

struct ShopFamily {
  ShopKind kind;
  int category;                                   // "modifieds" while its list is open
  int first, count;                               // item numbers first … first + count - 1 (cars: 2 and 3)
  std::array<int, 10> prices;                     // by item, from `first`
  std::string_view pendingKey;                    // the item picked for purchase
  std::string_view flagPrefix;                    // bought-flag of item N: prefix + (N - first + 1)
  std::string_view lockPrefix, lockSuffix;        // lock handler of item N: prefix + N + suffix
  std::string_view previewPrefix, previewSuffix;  // preview of item N
  std::string_view fitPrefix;                     // fitting (or selection) of item N
  std::string_view removeOp;                      // takes the part off; empty for cars
  std::string_view partKey;                       // per-car key of the fitted part; empty for cars
  std::string_view confirmLog;                    // the confirmation's log line for this category
  int buttonIndex(int item) const { return item - first; }
  int price(int item) const { return prices[static_cast<size_t>(item - first)]; }
  std::string flagKey(int item) const { return keys::numbered(flagPrefix, item - first + 1); }
  std::string opName(std::string_view prefix, int item, std::string_view suffix = {}) const {
    return keys::numbered(prefix, item, suffix);
  }
};

inline constexpr ShopFamily kShop[] = {
    {ShopKind::Wheels,
     1,
     1,
     10,
     {5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000},
     keys::kBuywheel,
     keys::kBwheel,
     "awheellock",
     "",
     "wheel",
     "fake",
     "wheel",
     "wheelssil",
     keys::kWheelp,
     "girdimi1ye"},
    {ShopKind::Spoilers,
     2,
     1,
     10,
     {2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000},
     keys::kBuyspoiler,
     keys::kBspt,
     "bspoilerlock",
     "",
     "spoiler",
     "fake",
     "spoiler",
     "spoilersil",
     keys::kSpoilerp,
     "girdimi2ye"},
    {ShopKind::Cars,
     3,
     2,
     2,
     {15000, 30000},
     keys::kBuycars,
     keys::kBcarsbta,
     "bcar",
     "lock",
     "cars",
     "fake",
     "cars",
     "",
     "",
     "girdimi3ye"},
    {ShopKind::HoodScoops,
     4,
     1,
     10,
     {500, 750, 1250, 1500, 1500, 2000, 2250, 2750, 3000, 3000},
     keys::kBuykust,
     keys::kBkust,
     "bkustlock",
     "",
     "kaputustu",
     "fake",
     "kaputustu",
     "kaputustusil",
     keys::kKaputp,
     "girdimi4e"},
    {ShopKind::RoofItems,
     5,
     1,
     7,
     {500, 750, 1250, 1500, 1750, 2000, 3000},
     keys::kBuytust,
     keys::kBtust,
     "btustlock",
     "",
     "tavanustu",
     "fake",
     "tavanustu",
     "tavanustusil",
     keys::kTavanp,
     "girdimi5e"},
};

inline const ShopFamily& shopFamily(ShopKind kind) {
  for (const ShopFamily& f : kShop)
    if (f.kind == kind) return f;
  return kShop[0];
}

}  // namespace zv::game
