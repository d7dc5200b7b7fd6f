#pragma once
// Handle of a banner view: a strip of the standard banner size at the top (or bottom) of the screen.
// It shows nothing until an ad has been loaded into it and it has been shown.
#include <string>

#include "sdk/AdTypes.h"

namespace zv {

class BannerView {
 public:
  BannerView(AdHandleKey, AdNetwork& network, std::string unitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

  // Loads a fresh banner into the view; a banner already in it stays on screen until the new one
  // arrives (or stays for good if the load fails).
  void load(const AdRequest& request);
  void show() { shown_ = true; }
  void hide() { shown_ = false; }
  // Hides the view and releases its banner (and a load under way). The view stays usable: a later
  // load and show bring a new banner.
  void destroy();

  bool isLoaded() const { return hasAd_; }
  bool isLoading() const { return loading_; }
  bool shown() const { return shown_; }
  // Loaded and shown: what the player sees.
  bool onScreen() const { return shown_ && hasAd_; }
  // Loads begun on this view.
  int loadCount() const { return loads_; }

 private:
  friend class AdNetwork;
  void finishLoad(bool filled);

  AdNetwork* network_;  // null once the network is gone
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool shown_ = false;
  bool hasAd_ = false;
  bool loading_ = false;
  double loadDue_ = 0;  // real time (s since start-up) at which the load under way ends
  int loads_ = 0;
};

}  // namespace zv
