/*
 * Settles the outcome of each review step at once from the settings, then delivers it later. A
 * request or launch builds its result, later() parks the callback with a deadline on each clock,
 * and afterUpdate() runs the ones that are due. A caller therefore never hears back from inside
 * its own call.
 */
#include "sdk/ReviewService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "sdk/UrlService.h"

namespace zv {

namespace {
// Summed frame times can land a hair under a deadline; without the slack that answer would slip a
// frame.
constexpr double kTimeSlack = 1e-9;  // s
constexpr const char* kDefaultPage = "market://details?id=com.zorvanti.game";
}  // namespace

double ReviewService::latency() const {
  double v = engine_.settings().getNumber("review.latency", kDefaultLatency);
  // NaN, infinite and negative settings fall back to 0.3; a setting of 2 becomes 0.45.
  return std::isfinite(v) && v >= 0 ? std::min(v, kMaxLatency) : kDefaultLatency;
}

bool ReviewService::failsAt(const char* step) const {
  return engine_.settings().getString("review.fail", "none") == step;
}

void ReviewService::later(std::function<void()> fn) {
  double l = latency();
  pending_.push_back({engine_.time().time + l, engine_.time().realtimeSinceStartup + l, std::move(fn)});
}

void ReviewService::requestReviewFlow(std::function<void(const ReviewResult&)> done) {
  ++requests_;
  ReviewResult r;
  if (failsAt("request")) {
    r.error = "the review service is not available";
  } else {
    r.ok = true;
    r.info.token = ++lastToken_;
  }
  later([done = std::move(done), r] {
    if (done) done(r);
  });
}

void ReviewService::launchReviewFlow(const ReviewInfo& info, std::function<void(const ReviewResult&)> done) {
  ReviewResult r;
  if (info.token == 0) {
    r.error = "no review flow was granted";
  } else {
    ++launches_;
    engine_.log().write("review", "the store's review flow is launched");
    if (failsAt("launch")) {
      r.error = "the review flow could not be shown";
    } else {
      r.ok = true;
      if (auto* urls = engine_.system<UrlService>())
        urls->open(engine_.settings().getString("review.page", kDefaultPage));
    }
  }
  later([done = std::move(done), r] {
    if (done) done(r);
  });
}

void ReviewService::afterUpdate() {
  if (pending_.empty()) return;
  double game = engine_.time().time + kTimeSlack, real = engine_.time().realtimeSinceStartup + kTimeSlack;
  auto waiting = [game, real](const Pending& p) { return p.dueGame > game && p.dueReal > real; };
  if (std::all_of(pending_.begin(), pending_.end(), waiting)) return;
  // Answers may ask for more; those join the list and wait for a later frame.
  std::vector<std::function<void()>> due;
  // The stable split lets answers due in the same frame come in the order they were asked for.
  auto split = std::stable_partition(pending_.begin(), pending_.end(), waiting);
  for (auto it = split; it != pending_.end(); ++it) due.push_back(std::move(it->fn));
  // Due callbacks leave the list before the first one runs: one that calls later() grows pending_,
  // which could invalidate iterators into it.
  pending_.erase(split, pending_.end());
  for (auto& fn : due) fn();
}

}  // namespace zv
