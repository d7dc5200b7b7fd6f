#pragma once
// What every rewarded-video offer button shares. A press attaches the offer's reward callback to the
// controller's rewarded video, as the only reward callback there is (whatever another offer attached
// is taken off first), then asks for the video. The callback runs once for every reward the ad
// network reports while it is attached, and goes when the offer goes (its object or its scene).
//
// The controller is found 1 s after the offer starts; until then a press does nothing. The button
// on the offer's object is usable exactly while the offer has its controller and a rewarded video is
// ready to show (so it shows unusable through that first second), and while none is ready or on its
// way the offer asks for one now and then, so a panel shown after an earlier video (or a failed
// load) gets its offer back.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/ads/reklamkontrol.h"

namespace zv::game {

class RewardedOffer : public Component {
 public:
  Ref<reklamkontrol> reklam;  // found 1 s after start

  static constexpr double kLookupDelay = 1.0;  // s
  static constexpr double kRefillEvery = 1.0;  // s between two asks for a video while none is ready

  void start() override;
  void update() override;
  void onDestroy() override;

  void WatchAd();
  // Applies the reward; the ad network calls it through the attached callback.
  virtual void HandleUserEarnedReward() = 0;

  // True once this offer has found the controller and while that has a rewarded video ready to show.
  bool videoReady() const;

 protected:
  template <typename T>
  static void describeOffer(ClassBuilder<T>& b) {
    b.field("reklam", &T::reklam);
    b.op("WatchAd", &T::WatchAd);
    b.op("HandleUserEarnedReward", [](T& o) { o.HandleUserEarnedReward(); });
    b.readOnly("attached", [](const T& o) { return o.attached(); });
  }
  // The one live component of a class in the scene, found as the offer starts.
  template <typename T>
  Ref<T> findLive() const;

 private:
  bool attached() const;
  void refill();

  RewardHook hook_;
  double nextRefill_ = 0;  // game time, s
};

template <typename T>
Ref<T> RewardedOffer::findLive() const {
  T* live = world().template findObjectOfType<T>();
  return live ? live->object().template getRef<T>() : Ref<T>();
}

}  // namespace zv::game
