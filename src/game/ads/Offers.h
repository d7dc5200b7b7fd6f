#pragma once
// The rewarded-video offers: each a button on its panel that shows the rewarded video and, for each
// reward earned while its callback is attached, runs its effect (see RewardedOffer).
//   watchadparkfinish   parking result panel     watchad2's double
//   watchadparkover     parking game-over panel  watchad1's continue
//   watchaddriftfinish  drift result panel       watchad2drift's double
//   watchaddriftover    drift game-over panel    watchad1drift's continue
//   watchadgarage       garage                   5000 money, every time
#include "engine/core/Registry.h"
#include "game/ads/ContinueEffects.h"
#include "game/ads/DoubleEffects.h"
#include "game/ads/RewardedOffer.h"

namespace zv::game {

// An offer whose reward is an effect elsewhere in the scene, the one live effect of its class,
// found as the offer starts.
template <typename Effect, void (Effect::*Step)()>
class EffectOffer : public RewardedOffer {
 public:
  Ref<Effect> effect;

  void start() override {
    effect = findLive<Effect>();
    RewardedOffer::start();
  }
  void HandleUserEarnedReward() override {
    if (effect) (effect.get()->*Step)();
  }

 protected:
  template <typename T>
  static void describeEffectOffer(ClassBuilder<T>& b, const char* effectField) {
    describeOffer(b);
    b.field(effectField, &T::effect);
  }
};

class watchadparkfinish : public EffectOffer<watchad2, &watchad2::WatchAd2> {
 public:
  static void describe(ClassBuilder<watchadparkfinish>& b) { describeEffectOffer(b, "parkfinishcode"); }
};

class watchadparkover : public EffectOffer<watchad1, &watchad1::WatchAd> {
 public:
  static void describe(ClassBuilder<watchadparkover>& b) { describeEffectOffer(b, "parkfinishcode"); }
};

class watchaddriftfinish : public EffectOffer<watchad2drift, &watchad2drift::WatchAd2> {
 public:
  static void describe(ClassBuilder<watchaddriftfinish>& b) { describeEffectOffer(b, "driftfinishcode"); }
};

class watchaddriftover : public EffectOffer<watchad1drift, &watchad1drift::WatchAd> {
 public:
  static void describe(ClassBuilder<watchaddriftover>& b) { describeEffectOffer(b, "driftfinishcode"); }
};

class watchadgarage : public RewardedOffer {
 public:
  static constexpr int kReward = 5000;

  void HandleUserEarnedReward() override;

  static void describe(ClassBuilder<watchadgarage>& b) { describeOffer(b); }
};

}  // namespace zv::game
