/*
 * Keeps a banner's load and visibility flags, which the network reads to finish loads and to
 * refresh the overlay.
 */
#include "sdk/BannerView.h"

#include "sdk/AdNetwork.h"

namespace zv {

BannerView::BannerView(AdHandleKey, AdNetwork& network, std::string unitId, AdSize size, AdPosition position)
    : network_(&network), unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::load(const AdRequest&) {
  if (!network_) return;
  ++loads_;
  loading_ = true;
  // A second load before the first ends restarts the wait.
  loadDue_ = network_->loadDueFrom(network_->now());
}

void BannerView::destroy() {
  shown_ = false;
  hasAd_ = false;
  loading_ = false;
}

void BannerView::finishLoad(bool filled) {
  loading_ = false;
  if (filled) hasAd_ = true;
}

}  // namespace zv
