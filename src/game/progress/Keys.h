#pragma once
// The progress keys: every name the game saves under, written once here. Integer keys read 0 and the
// string key reads empty until written; the game never deletes a key or asks whether one exists.
#include <string>
#include <string_view>

#include "engine/store/ProgressStore.h"

namespace zv::game::keys {

// Money.
inline constexpr std::string_view kParas = "paras";

// Cars and bought parts. Bought-flags are shared by the three cars.
inline constexpr std::string_view kBcars = "bcars";          // selected car, 1..3
inline constexpr std::string_view kBcarsbta = "bcarsbta";    // "bcarsbta1" (car 2), "bcarsbta2" (car 3)
inline constexpr std::string_view kBcarsbta1 = "bcarsbta1";  // 1: car 2 bought
inline constexpr std::string_view kBcarsbta2 = "bcarsbta2";  // 1: car 3 bought
inline constexpr std::string_view kModifieds = "modifieds";  // shop category last opened
inline constexpr std::string_view kBuycars = "buycars";
inline constexpr std::string_view kBuywheel = "buywheel";
inline constexpr std::string_view kBuykust = "buykust";
inline constexpr std::string_view kBuytust = "buytust";
inline constexpr std::string_view kBwheel = "bwheel";  // "bwheel1" … "bwheel10"
inline constexpr std::string_view kBspt = "bspt";      // "bspt1" … "bspt10"
inline constexpr std::string_view kBkust = "bkust";    // "bkust1" … "bkust10"
inline constexpr std::string_view kBtust = "btust";    // "btust1" … "btust7"

// Parts fitted to each car: the family name, then "2" / "3" for cars 2 and 3 (see perCar).
inline constexpr std::string_view kWheelp = "wheelp";
inline constexpr std::string_view kKaputp = "kaputp";
inline constexpr std::string_view kTavanp = "tavanp";
inline constexpr std::string_view kAirp = "airp";
inline constexpr std::string_view kCamberp = "camberp";
inline constexpr std::string_view kSpoilerp = "spoilerp";      // fitted spoiler, 0 none
inline constexpr std::string_view kPaintc = "paintc";          // body colour 0xRRGGBB, 0 the car's own
inline constexpr std::string_view kCartexp = "cartexp";        // body texture, 0 none
inline constexpr std::string_view kBuyspoiler = "buyspoiler";  // spoiler picked for purchase

inline constexpr std::string_view kPlate = "plate";  // the one string key

// Modes, levels and scores.
inline constexpr std::string_view kLevelhangi = "levelhangi";      // 0 parking, 1 every other mode
inline constexpr std::string_view kPrklevels = "prklevels";        // parking level being played
inline constexpr std::string_view kDrlevels = "drlevels";          // drift level being played
inline constexpr std::string_view kOpenLevel = "OpenLevel";        // parking levels unlocked (a count)
inline constexpr std::string_view kPerfectLevel = "PerfectLevel";  // highest parking level done
inline constexpr std::string_view kDrOpenLevel = "drOpenLevel";    // drift levels unlocked (a count)
inline constexpr std::string_view kRaceTimeScore = "RaceTimeScore";
inline constexpr std::string_view kTiklandipark = "tiklandipark";  // parking panel openings

// Prompts and social rewards.
inline constexpr std::string_view kMoregame = "moregame";
inline constexpr std::string_view kRateus = "rateus";
inline constexpr std::string_view kRateok = "rateok";
inline constexpr std::string_view kMoregameok = "moregameok";
inline constexpr std::string_view kInstapara = "instapara";
inline constexpr std::string_view kYoutubepara = "youtubepara";
inline constexpr std::string_view kGiftok = "giftok";  // 1 once the garage's gift has paid

// The controls hint of a mode's first level: 1 once it was shown (see ControlsHint).
inline constexpr std::string_view kHintpark = "hintpark";
inline constexpr std::string_view kHintdrift = "hintdrift";

inline constexpr int kParkLevelCount = 18;   // "prklevels" 1..18
inline constexpr int kDriftLevelCount = 18;  // "drlevels" 1..18

// A numbered key: numbered("bwheel", 7) is "bwheel7"; numbered("dr", 4, "p") is "dr4p".
inline std::string numbered(std::string_view prefix, int n, std::string_view suffix = {}) {
  std::string key(prefix);
  key += std::to_string(n);
  key += suffix;
  return key;
}

// Score of drift level n, "dr1p" … "dr18p".
inline std::string driftScore(int level) {
  return numbered("dr", level, "p");
}

// A car's own key of a part family: no suffix for car 1, "2" for car 2, "3" for car 3.
inline std::string perCar(std::string_view family, int car) {
  std::string key(family);
  if (car == 2 || car == 3) key += std::to_string(car);
  return key;
}

// Flags mean set only when they read exactly 1.
inline bool flagSet(const ProgressStore& store, std::string_view key) {
  return store.readInt(key) == 1;
}

}  // namespace zv::game::keys
