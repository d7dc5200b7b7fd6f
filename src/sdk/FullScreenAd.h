#pragma once
// Handles of the full-screen ads: the interstitial and the rewarded video. The game holds them as
// shared pointers made by the AdNetwork; every call is on the main thread and returns at once.
//
// An ad in a handle goes: none → loading → ready → shown. A load ends after the network's latency,
// ready when the network has fill, otherwise back to none (a failed load). The ad shown stays on
// screen until the player (or the script) closes it, whatever the handle does meanwhile.
#include <functional>
#include <memory>
#include <string>

#include "sdk/AdTypes.h"
#include "sdk/CallbackList.h"

namespace zv {

class AdNetwork;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(AdHandleKey, AdNetwork& network, AdKind kind, std::string unitId);
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  AdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }

  // Starts loading a fresh ad; a load under way or a ready ad is replaced by it.
  void load(const AdRequest& request);
  // True once an ad is ready; false while loading, after a failed load, and once it has been shown.
  bool isLoaded() const { return state_ == State::Ready; }
  bool isLoading() const { return state_ == State::Loading; }
  // Puts the ready ad on screen. Does nothing for an ad that is not ready, or while another
  // full-screen ad is on screen (the ad then stays ready).
  void show();
  // Releases the ad this handle holds; a load under way is dropped. The handle stays usable and a
  // later load brings a new ad. An ad already on screen stays until it is closed.
  void destroy();
  // Loads begun on this handle.
  int loadCount() const { return loads_; }

  // Notifications, delivered on the main thread from within a frame. They return connection ids.
  int onClosed(std::function<void()> fn) { return callbacks_.add(Event::Closed, std::move(fn)); }
  int onFailedToLoad(std::function<void()> fn) { return callbacks_.add(Event::FailedToLoad, std::move(fn)); }
  // Takes a callback off; false if this handle has no callback with that id.
  bool disconnect(int id) { return callbacks_.remove(id); }

 protected:
  enum class Event { Closed, FailedToLoad, RewardEarned };
  CallbackList<Event> callbacks_;

 private:
  friend class AdNetwork;
  enum class State { None, Loading, Ready, Shown };
  // Ends a load whose time has come; the network says whether it filled.
  void finishLoad(bool filled);

  AdNetwork* network_;  // null once the network is gone
  AdKind kind_;
  std::string unitId_;
  State state_ = State::None;
  double loadDue_ = 0;  // real time (s since start-up) at which the load under way ends
  int loads_ = 0;
};

class InterstitialAd final : public FullScreenAd {
 public:
  InterstitialAd(AdHandleKey key, AdNetwork& network, std::string unitId)
      : FullScreenAd(key, network, AdKind::Interstitial, std::move(unitId)) {}
};

class RewardedAd final : public FullScreenAd {
 public:
  RewardedAd(AdHandleKey key, AdNetwork& network, std::string unitId)
      : FullScreenAd(key, network, AdKind::Rewarded, std::move(unitId)) {}

  // Runs once for every reward earned, i.e. each time a video of this handle plays to its end.
  int onRewardEarned(std::function<void()> fn) { return callbacks_.add(Event::RewardEarned, std::move(fn)); }
  int rewardCallbackCount() const { return callbacks_.count(Event::RewardEarned); }
};

}  // namespace zv
