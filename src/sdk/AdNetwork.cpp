/*
 * Runs simulated ads on the engine's real-time clock. Handles are held weakly, so the game's
 * shared pointers decide how long they live. A load only records its due time on the handle;
 * afterUpdate later settles it, ends a video that has run out and then runs the queued callbacks.
 * One Screen record describes the full-screen ad that is up: present fills it and blocks the UI,
 * endFullScreen clears it and unblocks. The overlay is redrawn from this state by refreshOverlay.
 */
#include "sdk/AdNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "sdk/Sdk.h"

namespace zv {

namespace {

// Frame times add up in floating point; a load due "now" must not wait a frame for a rounding error.
constexpr double kTimeSlack = 1e-9;  // s

const char* settingOf(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "ads.bannerId";
    case AdKind::Interstitial:
      return "ads.interstitialId";
    case AdKind::Rewarded:
      return "ads.rewardedId";
  }
  return "";
}

template <typename T>
void dropExpired(std::vector<std::weak_ptr<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const std::weak_ptr<T>& w) { return w.expired(); }),
             list.end());
}

}  // namespace

AdNetwork::AdNetwork(Engine& engine) : engine_(engine) {
  // The overlay's close control is a button binding, which needs its class registered.
  registerSdkClasses(engine.registry());
}

AdNetwork::~AdNetwork() {
  // Handles may outlive the network (a callback can hold one); from now on they do nothing.
  for (auto& w : fullScreenAds_)
    if (auto ad = w.lock()) ad->network_ = nullptr;
  for (auto& w : banners_)
    if (auto b = w.lock()) b->network_ = nullptr;
}

std::shared_ptr<RewardedAd> AdNetwork::makeRewarded(const std::string& unitId) {
  // Only the caller owns the handle. Once it is dropped, the weak entry expires and the next
  // afterUpdate removes it.
  auto ad = std::make_shared<RewardedAd>(AdHandleKey{}, *this, unitId);
  fullScreenAds_.push_back(ad);
  return ad;
}

std::shared_ptr<InterstitialAd> AdNetwork::makeInterstitial(const std::string& unitId) {
  auto ad = std::make_shared<InterstitialAd>(AdHandleKey{}, *this, unitId);
  fullScreenAds_.push_back(ad);
  return ad;
}

std::shared_ptr<BannerView> AdNetwork::makeBanner(const std::string& unitId, AdSize size,
                                                  AdPosition position) {
  auto b = std::make_shared<BannerView>(AdHandleKey{}, *this, unitId, size, position);
  banners_.push_back(b);
  return b;
}

const char* AdNetwork::defaultUnitId(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "zorvanti-banner-test";
    case AdKind::Interstitial:
      return "zorvanti-interstitial-test";
    case AdKind::Rewarded:
      return "zorvanti-rewarded-test";
  }
  return "";
}

std::string AdNetwork::unitId(AdKind kind) const {
  return engine_.settings().getString(settingOf(kind), defaultUnitId(kind));
}

namespace {
// Non-finite and negative values give the fallback, but large ones are cut: with a max of 3600, -1
// gives the fallback and 5000 gives 3600.
double seconds(const Settings& settings, const char* name, double fallback, double max) {
  double v = settings.getNumber(name, fallback);
  if (!std::isfinite(v) || v < 0) return fallback;
  return std::min(v, max);
}
}  // namespace

double AdNetwork::latency() const {
  return seconds(engine_.settings(), "ads.latency", kDefaultLatency, kMaxSeconds);
}

bool AdNetwork::fill() const {
  return engine_.settings().getBool("ads.fill", true);
}

double AdNetwork::videoLength() const {
  return seconds(engine_.settings(), "ads.videoLength", kDefaultVideoLength, kMaxSeconds);
}

void AdNetwork::setLatency(double s) {
  char buf[32];
  // 17 significant digits let a double survive the trip through text unchanged; the longest such
  // text, about 24 characters, fits the buffer.
  std::snprintf(buf, sizeof buf, "%.17g", s);
  engine_.settings().set("ads.latency", buf);
}

void AdNetwork::setFill(bool fill) {
  engine_.settings().set("ads.fill", fill ? "true" : "false");
}

bool AdNetwork::onScreen(AdKind kind) const {
  if (kind != AdKind::Banner) return screen_.up && screen_.kind == kind;
  for (auto& w : banners_)
    if (auto b = w.lock(); b && b->onScreen()) return true;
  return false;
}

int AdNetwork::videoSecondsLeft() const {
  if (!screen_.up || screen_.kind != AdKind::Rewarded) return 0;
  // Rounds up, so 4.7 s left shows 5. The slack keeps 4.0000000001 at 4, and the floor of 1 covers
  // a video past its end that afterUpdate has not closed yet.
  return std::max(1, static_cast<int>(std::ceil(screen_.videoEnd - now() - kTimeSlack)));
}

bool AdNetwork::finishVideo() {
  if (!screen_.up || screen_.kind != AdKind::Rewarded) return false;
  endFullScreen(true);
  return true;
}

bool AdNetwork::closeFullScreen() {
  if (!screen_.up) return false;
  endFullScreen(false);
  return true;
}

double AdNetwork::now() const {
  return engine_.time().realtimeSinceStartup;
}

double AdNetwork::loadDueFrom(double start) const {
  // Latency is read when the load starts, so changing the setting does not move a load under way.
  return start + latency();
}

bool AdNetwork::fills(const std::string& unitId) const {
  // Read when the load ends, so a change of ads.fill still affects loads in progress.
  return fill() && !unitId.empty();
}

bool AdNetwork::present(FullScreenAd& ad) {
  if (screen_.up) return false;
  screen_.up = true;
  screen_.kind = ad.kind();
  // If the game drops the handle now, the ad stays up and its end simply has no callbacks to
  // queue.
  screen_.ad = ad.weak_from_this();
  screen_.videoEnd = now() + videoLength();
  engine_.ui().setBlocked(true, AdOverlay::kSortOrder);
  refreshOverlay();
  return true;
}

void AdNetwork::endFullScreen(bool playedToEnd) {
  // Handle and kind are taken out first, because the reset below wipes both.
  auto ad = screen_.ad.lock();
  AdKind kind = screen_.kind;
  screen_ = Screen{};
  if (ad) {
    // As the phone SDKs do: the reward first, then the close.
    if (playedToEnd && kind == AdKind::Rewarded)
      queue(ad->callbacks_.snapshot(FullScreenAd::Event::RewardEarned));
    queue(ad->callbacks_.snapshot(FullScreenAd::Event::Closed));
  }
  engine_.ui().setBlocked(false);
  refreshOverlay();
}

void AdNetwork::queue(std::vector<std::function<void()>> callbacks) {
  for (auto& fn : callbacks) due_.push_back(std::move(fn));
}

void AdNetwork::afterUpdate() {
  double t = now() + kTimeSlack;
  dropExpired(fullScreenAds_);
  dropExpired(banners_);
  // No callback runs inside these loops. One could create a handle, and growing the list would
  // invalidate the iteration.
  for (auto& w : fullScreenAds_) {
    auto ad = w.lock();
    if (!ad || !ad->isLoading() || t < ad->loadDue_) continue;
    bool filled = fills(ad->unitId());
    ad->finishLoad(filled);
    // Only a failure is queued; a filled load shows just in the handle's state.
    if (!filled) queue(ad->callbacks_.snapshot(FullScreenAd::Event::FailedToLoad));
  }
  for (auto& w : banners_) {
    auto b = w.lock();
    if (b && b->isLoading() && t >= b->loadDue_) b->finishLoad(fills(b->unitId()));
  }
  // Comes before the queue is run, so the reward and close callbacks go out in this same call.
  if (screen_.up && screen_.kind == AdKind::Rewarded && t >= screen_.videoEnd) endFullScreen(true);

  // Callbacks run here, on the main thread inside the frame; what they start waits for the next one.
  if (!due_.empty()) {
    // Moved to a local list, since a callback may close an ad and so append to due_ while this
    // loop runs.
    auto due = std::move(due_);
    due_.clear();
    for (auto& fn : due)
      if (fn) fn();
  }
  // Callbacks may have shown, hidden or destroyed ads, so the overlay is matched to the state they
  // left.
  refreshOverlay();
}

void AdNetwork::refreshOverlay() {
  bool banner = false;
  AdPosition position = AdPosition::Top;
  // There is one strip, so with several banners on screen the earliest created wins.
  for (auto& w : banners_)
    if (auto b = w.lock(); b && b->onScreen()) {
      banner = true;
      position = b->position();
      break;
    }
  AdOverlay* overlay = overlay_.get();
  if (!overlay) {
    // The overlay is built only when there is first something to show.
    if (!banner && !screen_.up) return;
    overlay = &AdOverlay::build(engine_.world());
    overlay_ = overlay->object().getRef<AdOverlay>();
  }
  overlay->showBanner(banner, position);
  overlay->showInterstitial(screen_.up && screen_.kind == AdKind::Interstitial);
  bool video = screen_.up && screen_.kind == AdKind::Rewarded;
  if (video) overlay->setCountdown(videoSecondsLeft());
  overlay->showVideo(video);
}

}  // namespace zv
