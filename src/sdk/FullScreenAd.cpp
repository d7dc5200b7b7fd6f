/*
 * Moves a full-screen ad through none, loading, ready and shown; the network decides when a load
 * ends and whether the ad may appear.
 */
#include "sdk/FullScreenAd.h"

#include "sdk/AdNetwork.h"

namespace zv {

FullScreenAd::FullScreenAd(AdHandleKey, AdNetwork& network, AdKind kind, std::string unitId)
    : network_(&network), kind_(kind), unitId_(std::move(unitId)) {}

void FullScreenAd::load(const AdRequest&) {
  if (!network_) return;
  ++loads_;
  state_ = State::Loading;
  loadDue_ = network_->loadDueFrom(network_->now());
}

void FullScreenAd::show() {
  if (!network_ || state_ != State::Ready) return;
  // If refused, the ad stays Ready for a later show.
  if (network_->present(*this)) state_ = State::Shown;
}

void FullScreenAd::destroy() {
  state_ = State::None;
}

void FullScreenAd::finishLoad(bool filled) {
  state_ = filled ? State::Ready : State::None;
}

}  // namespace zv
